/*
 * Stores pass packages as files in one folder and finds them again. Each file is named by the
 * SHA-256 hex of the pass's type identifier and serial number, plus ".pass". pathFor derives that
 * name; addPass writes to it, and containsPass and passURL look it up. storedFile and passAt work
 * the other way, from a file: URL back to a stored package. They accept only a file lying directly
 * in the folder with a name of that form.
 */
#include "PhoneUI/Wallet/PassLibrary.h"

#include "Foundation/PrivateFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>

namespace ui {

QString PassLibrary::defaultDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Passes"));
}

PassLibrary::PassLibrary(QString directory) : directory_(std::move(directory))
{
}

// For example, type "ab" with serial "c" hashes "2:abc", while type "a" with serial "bc" hashes
// "1:abc". The name is 64 lowercase hex digits plus ".pass", which is the form storedFile's
// pattern requires.
QString PassLibrary::pathFor(const std::string& passTypeIdentifier, const std::string& serialNumber) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Length-prefixed so that ("ab", "c") and ("a", "bc") differ.
    hash.addData(QByteArray::number(static_cast<qulonglong>(passTypeIdentifier.size())) + ':');
    hash.addData(QByteArray::fromStdString(passTypeIdentifier));
    hash.addData(QByteArray::fromStdString(serialNumber));
    return QDir(directory_).filePath(QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".pass"));
}

bool PassLibrary::containsPass(const Pass& pass) const
{
    return QFileInfo(pathFor(pass.passTypeIdentifier(), pass.serialNumber())).isFile();
}

bool PassLibrary::addPass(const Pass& pass)
{
    // The member's pass is theirs alone to read, whatever the umask.
    if (foundation::createPrivateDirectories(std::filesystem::path(directory_.toStdString())))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an earlier
    // package of the same pass stays intact until then.
    QSaveFile file(pathFor(pass.passTypeIdentifier(), pass.serialNumber()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failure to set owner-only permissions, or a short write, abandons the temporary file.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(pass.data()) != pass.data().size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QUrl> PassLibrary::passURL(const Pass& pass) const
{
    if (!containsPass(pass))
        return std::nullopt;
    return QUrl::fromLocalFile(pathFor(pass.passTypeIdentifier(), pass.serialNumber()));
}

std::optional<QString> PassLibrary::storedFile(const QUrl& url) const
{
    // Only a plain file: address with no host, query or fragment is considered.
    if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    // Links and dot segments resolved, the file must still be one of ours.
    const QString canonical = QFileInfo(url.toLocalFile()).canonicalFilePath();
    const QString folder = QDir(directory_).canonicalPath();
    if (canonical.isEmpty() || folder.isEmpty())
        return std::nullopt;
    static const QRegularExpression name(QStringLiteral("^[0-9a-f]{64}\\.pass$"));
    const QFileInfo file(canonical);
    // Comparing the parent with the canonical folder keeps out files in subfolders, as well as
    // links that lead elsewhere.
    if (!file.isFile() || file.absolutePath() != folder || !name.match(file.fileName()).hasMatch())
        return std::nullopt;
    return canonical;
}

std::shared_ptr<const Pass> PassLibrary::passAt(const QUrl& url) const
{
    const auto path = storedFile(url);
    if (!path)
        return nullptr;
    QFile file(*path);
    // The default package limit applies whatever the library. A larger file is refused, and at
    // most the limit is read before parsing with the default limits. Parse errors are not passed
    // on.
    const auto limit = static_cast<qint64>(PassLimits{}.maxPackageBytes);
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return nullptr;
    return Pass::fromData(file.read(limit));
}

} // namespace ui
