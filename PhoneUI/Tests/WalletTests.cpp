#include "PassPackage.h"
#include "PhoneUI/Wallet/Pass.h"
#include "PhoneUI/Wallet/PassLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using passpackage::Entries;
using Kind = ui::PassError::Kind;

TEST(Pass, ReadsKeysColoursFieldsBarcodeAndLogoFromAValidPackage)
{
    const QByteArray data = passpackage::package(passpackage::passFiles());
    std::optional<ui::PassError> error;
    const auto pass = ui::Pass::fromData(data, &error);
    ASSERT_TRUE(pass) << error->what();
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(pass->passTypeIdentifier(), "pass.org.example.membership");
    EXPECT_EQ(pass->serialNumber(), "00012345");
    EXPECT_EQ(pass->organizationName(), "Lounge Club");
    EXPECT_EQ(pass->backgroundColor(), QColor(20, 40, 80));
    EXPECT_EQ(pass->foregroundColor(), QColor(255, 255, 255));
    EXPECT_FALSE(pass->labelColor().has_value());
    ASSERT_TRUE(pass->barcode());
    EXPECT_EQ(pass->barcode()->format, ui::PassBarcode::Format::qr);
    EXPECT_EQ(pass->barcode()->message, "VT-00012345");
    ASSERT_EQ(pass->primaryFields().size(), 1u);
    EXPECT_EQ(pass->primaryFields()[0].value, "Ms Ada Lovelace");
    ASSERT_EQ(pass->secondaryFields().size(), 1u);
    EXPECT_EQ(pass->secondaryFields()[0].value, "12345");
    EXPECT_TRUE(pass->auxiliaryFields().empty()); // a field without a value is left out
    EXPECT_EQ(pass->logo(), QByteArray("\x89PNG-logo", 9));
    EXPECT_EQ(pass->data(), data);
}

TEST(Pass, EncodesALatin1BarcodeMessageInLatin1)
{
    QJsonObject json = passpackage::passJSON();
    json["barcodes"] = QJsonArray {QJsonObject {{"format", "PKBarcodeFormatQR"},
        {"message",
            QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                              "e")},
        {"messageEncoding", "iso-8859-1"}}};
    const auto pass = ui::Pass::fromData(passpackage::package(passpackage::passFiles(json)));
    ASSERT_TRUE(pass && pass->barcode());
    EXPECT_EQ(pass->barcode()->message,
        "Gr\xFC\xDF"
        "e");
}

struct Broken {
    const char* name;
    std::function<QByteArray()> bytes;
    Kind kind;
    ui::PassLimits limits = {};
    friend void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }
};

QJsonObject without(const char* key)
{
    QJsonObject json = passpackage::passJSON();
    json.remove(key);
    return json;
}

const Broken kBroken[] = {
    {"NotAZip", [] { return QByteArray("this is not a zip archive"); }, Kind::notAPackage},
    {"Empty", [] { return QByteArray(); }, Kind::notAPackage},
    {"Truncated", [] { return passpackage::package(passpackage::passFiles()).left(200); }, Kind::notAPackage},
    {"NoPassJSON",
        [] {
            return passpackage::package({{"logo.png", "x"}});
        },
        Kind::missingFile},
    {"NoManifest", [] { return passpackage::zipArchive(passpackage::passFiles()); }, Kind::missingFile},
    {"PassJSONNotJSON",
        [] {
            return passpackage::package({{"pass.json", "{ nope"}});
        },
        Kind::malformed},
    {"ManifestNotJSON",
        [] {
            Entries files = passpackage::passFiles();
            files.emplace_back("manifest.json", "[1,2]");
            return passpackage::zipArchive(files);
        },
        Kind::malformed},
    {"NoSerialNumber", [] { return passpackage::package(passpackage::passFiles(without("serialNumber"))); },
        Kind::missingKey},
    {"NoPassType", [] { return passpackage::package(passpackage::passFiles(without("passTypeIdentifier"))); },
        Kind::missingKey},
    {"NoFormatVersion", [] { return passpackage::package(passpackage::passFiles(without("formatVersion"))); },
        Kind::missingKey},
    {"TamperedLogo",
        [] {
            Entries files = passpackage::passFiles();
            Entries archive = files;
            archive[1].second = "swapped logo";
            archive.emplace_back("manifest.json", passpackage::manifestFor(files));
            return passpackage::zipArchive(archive);
        },
        Kind::digestMismatch},
    {"UnlistedFile",
        [] {
            Entries files = passpackage::passFiles();
            Entries archive = files;
            archive.emplace_back("manifest.json", passpackage::manifestFor(files));
            archive.emplace_back("strip.png", "extra");
            return passpackage::zipArchive(archive);
        },
        Kind::unlistedFile},
    {"ListedFileMissing",
        [] {
            Entries files = passpackage::passFiles();
            Entries listed = files;
            listed.emplace_back("icon.png", "icon");
            files.emplace_back("manifest.json", passpackage::manifestFor(listed));
            return passpackage::zipArchive(files);
        },
        Kind::missingFile},
    {"TooManyEntries", [] { return passpackage::package(passpackage::passFiles()); }, Kind::tooLarge,
        {.maxEntries = 3}},
    {"EntryInflatesPastLimit",
        [] {
            Entries files = passpackage::passFiles();
            files.emplace_back("strip.png", QByteArray(200000, '\0'));
            return passpackage::package(files);
        },
        Kind::tooLarge, {.maxEntryBytes = 100000}},
    {"TotalPastLimit", [] { return passpackage::package(passpackage::passFiles()); }, Kind::tooLarge,
        {.maxTotalBytes = 100}},
    {"PackagePastLimit", [] { return passpackage::package(passpackage::passFiles()); }, Kind::tooLarge,
        {.maxPackageBytes = 64}},
};

class BrokenPackage : public testing::TestWithParam<Broken> { };

TEST_P(BrokenPackage, IsAClearErrorAndNoPass)
{
    std::optional<ui::PassError> error;
    EXPECT_EQ(ui::Pass::fromData(GetParam().bytes(), &error, GetParam().limits), nullptr);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), GetParam().kind) << error->what();
}

INSTANTIATE_TEST_SUITE_P(Packages, BrokenPackage, testing::ValuesIn(kBroken),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

class PassLibraryTest : public testing::Test {
protected:
    QTemporaryDir home;
    QString directory() const { return QDir(home.path()).filePath("data/Passes"); }
    std::shared_ptr<const ui::Pass> pass(const char* serial)
    {
        QJsonObject json = passpackage::passJSON();
        json["serialNumber"] = serial;
        return ui::Pass::fromData(passpackage::package(passpackage::passFiles(json)));
    }
};

TEST_F(PassLibraryTest, AddedPassIsContainedAcrossLibrariesAndKeptWhole)
{
    const auto card = pass("00012345");
    ASSERT_TRUE(card);
    ui::PassLibrary library(directory());
    EXPECT_FALSE(library.containsPass(*card));
    EXPECT_FALSE(library.passURL(*card).has_value());

    ASSERT_TRUE(library.addPass(*card));
    EXPECT_TRUE(library.containsPass(*card));
    EXPECT_FALSE(library.containsPass(*pass("00099999")));

    const ui::PassLibrary reopened(directory());
    ASSERT_TRUE(reopened.containsPass(*card));
    const auto url = reopened.passURL(*card);
    ASSERT_TRUE(url && url->isLocalFile());
    QFile stored(url->toLocalFile());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), card->data());
}

TEST_F(PassLibraryTest, SerialNumberNeverNamesAFile)
{
    const auto hostile = pass("../../../escaped");
    ASSERT_TRUE(hostile);
    ui::PassLibrary library(directory());
    ASSERT_TRUE(library.addPass(*hostile));
    const QStringList stored = QDir(directory()).entryList(QDir::Files);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_FALSE(stored.front().contains("escaped"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"data"});
}

TEST_F(PassLibraryTest, FolderAndPassesAreTheMembersOnlyWhateverTheUmask)
{
    const auto previous = ::umask(0);
    ui::PassLibrary library(directory());
    const bool added = library.addPass(*pass("00012345"));
    ::umask(previous);
    ASSERT_TRUE(added);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(directory().toStdString()).permissions(), perms::owner_all);
    const auto stored = QDir(directory()).entryInfoList(QDir::Files);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(std::filesystem::status(stored.front().filePath().toStdString()).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(PassLibraryTest, ReportsFailureWhenTheFolderCannotBeMade)
{
    QFile blocker(QDir(home.path()).filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui::PassLibrary library(directory());
    const auto card = pass("00012345");
    EXPECT_FALSE(library.addPass(*card));
    EXPECT_FALSE(library.containsPass(*card));
}

} // namespace

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/App/Window.h"
#include "PhoneUI/Controllers/AlertController.h"
#include "PhoneUI/Testing/UITest.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Services/URLOpener.h"
#include "PhoneUI/Testing/RecordingURLOpener.h"
#include "PhoneUI/Wallet/AddPassesViewController.h"

namespace {

class AddPassScreen : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = std::make_unique<ui::Window>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        pass = ui::Pass::fromData(passpackage::package(passpackage::passFiles()));
        ASSERT_TRUE(pass);
    }
    std::shared_ptr<ui::AddPassesViewController> presentScreen(const QString& directory)
    {
        auto screen = std::make_shared<ui::AddPassesViewController>(pass, std::make_shared<ui::PassLibrary>(directory));
        EXPECT_TRUE(root->present(screen, false));
        ui::test::processEvents();
        return screen;
    }
    void settle()
    {
        ui::Animation::finishAll();
        ui::test::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        UITest::TearDown();
    }
    QTemporaryDir home;
    std::unique_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> root = std::make_shared<ui::ViewController>();
    std::shared_ptr<const ui::Pass> pass;
};

TEST_F(AddPassScreen, AddingStoresThePassAndCloses)
{
    const auto screen = presentScreen(home.path());
    EXPECT_NE(ui::test::findView<ui::ImageView>("addPassQRCode", screen->view()), nullptr);
    ui::test::tap(ui::test::findView("addPassAddButton", screen->view()));
    settle();
    EXPECT_TRUE(ui::PassLibrary(home.path()).containsPass(*pass));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(AddPassScreen, CancellingClosesWithoutStoring)
{
    const auto screen = presentScreen(home.path());
    ui::test::tap(ui::test::findView("addPassCancelButton", screen->view()));
    settle();
    EXPECT_FALSE(ui::PassLibrary(home.path()).containsPass(*pass));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(AddPassScreen, AFailedSaveIsToldAndTheScreenStays)
{
    QFile blocker(QDir(home.path()).filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto screen = presentScreen(QDir(home.path()).filePath("blocked/Passes"));
    ui::test::tap(ui::test::findView("addPassAddButton", screen->view()));
    settle();
    EXPECT_EQ(root->presentedViewController(), screen);
    EXPECT_NE(std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController()), nullptr);
}

// The app's data folder, and so the pass library's, moved into a
// temporary folder while the test runs.
class StoredPassAddress : public AddPassScreen {
protected:
    void SetUp() override
    {
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        AddPassScreen::SetUp();
    }
    void TearDown() override
    {
        AddPassScreen::TearDown();
        qputenv("XDG_DATA_HOME", previousDataHome);
    }
    static std::string address(const QString& path) { return QUrl::fromLocalFile(path).toString().toStdString(); }
    QByteArray previousDataHome;
};

TEST_F(StoredPassAddress, OpensThePassInTheAppAndDoneClosesIt)
{
    ui::PassLibrary library;
    ASSERT_TRUE(library.directory().startsWith(home.path()));
    ASSERT_TRUE(library.addPass(*pass));
    const auto url = library.passURL(*pass);
    ASSERT_TRUE(url);

    EXPECT_TRUE(ui::URLOpener::canOpen(url->toString().toStdString()));
    EXPECT_TRUE(ui::URLOpener::open(url->toString().toStdString()));
    settle();
    const auto shown = std::dynamic_pointer_cast<ui::PassViewController>(root->presentedViewController());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pass()->serialNumber(), pass->serialNumber());
    EXPECT_NE(ui::test::findView<ui::ImageView>("addPassQRCode", shown->view()), nullptr);

    ui::test::tap(ui::test::findView("passDoneButton", shown->view()));
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(StoredPassAddress, NoOtherFileIsTakenOrShown)
{
    ui::test::RecordingURLOpener recorder;
    ui::PassLibrary library;
    ASSERT_TRUE(library.addPass(*pass));
    const QString stored = library.passURL(*pass)->toLocalFile();
    const QString name = QFileInfo(stored).fileName();
    const QDir folder(library.directory());

    // A copy of the pass outside the library, and links to it from inside.
    const QString outside = QDir(home.path()).filePath(name);
    ASSERT_TRUE(QFile::copy(stored, outside));
    const QString fakeName = QString(64, u'0') + ".pass";
    ASSERT_TRUE(QFile::link(outside, folder.filePath(fakeName)));
    QFile other(folder.filePath("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    const std::string refused[] = {
        address(outside),
        address(folder.filePath(fakeName)),                            // a link leading out
        address(folder.filePath("notes.txt")),                         // not a pass file
        address(folder.filePath(QString(64, u'1') + ".pass")),         // not there
        address(library.directory()),                                  // the folder itself
        "file://" + folder.path().toStdString() + "/" + folder.relativeFilePath(outside).toStdString(),
        address(stored) + "?x=1",
        "file://otherhost" + stored.toStdString(),
        "file:///etc/passwd",
    };
    for (const auto& text : refused) {
        EXPECT_FALSE(ui::URLOpener::canOpen(text)) << text;
        EXPECT_FALSE(ui::URLOpener::open(text)) << text;
    }
    EXPECT_TRUE(recorder.opened().empty());
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // The stored one itself is taken.
    EXPECT_TRUE(ui::URLOpener::open(address(stored)));
    EXPECT_EQ(recorder.opened().size(), 1u);
}

} // namespace
