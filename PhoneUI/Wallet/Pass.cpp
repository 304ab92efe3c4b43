/*
 * Reads a wallet pass package from bytes in memory into a Pass, or refuses it with a PassError.
 * readArchive unpacks every entry into a name-to-bytes map within the PassLimits, and
 * verifyManifest checks that map against the SHA-1 hex digests in manifest.json. fromData then
 * reads pass.json's keys, colours, barcode, fields and logo from the same map. Each helper throws
 * a PassError to refuse; fromData catches it, so a caller gets either a fully built pass or null
 * with the reason.
 */
#include "PhoneUI/Wallet/Pass.h"

#include "Foundation/ZipLibrary.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace ui {

namespace {

// Gives the text that starts each PassError message, one per kind. The return after the switch
// covers a value outside the enumerators.
const char* kindText(PassError::Kind kind)
{
    switch (kind) {
    case PassError::Kind::notAPackage:
        return "not a pass package";
    case PassError::Kind::tooLarge:
        return "pass package too large";
    case PassError::Kind::missingFile:
        return "file missing from pass package";
    case PassError::Kind::malformed:
        return "malformed pass package";
    case PassError::Kind::missingKey:
        return "required pass key missing";
    case PassError::Kind::digestMismatch:
        return "pass file does not match its manifest";
    case PassError::Kind::unlistedFile:
        return "pass file not in the manifest";
    }
    return "invalid pass";
}

using Files = std::map<std::string, QByteArray>;

// These deleters release the archive and each open entry on every path, including when a PassError
// is thrown in the middle of the loop below.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { foundation::zipLibrary().zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { foundation::zipLibrary().zip_fclose(file); }
};

// Every file of the archive in memory, within the limits; directories are
// skipped and a name that appears twice makes the package ambiguous.
Files readArchive(const QByteArray& data, const PassLimits& limits)
{
    using Kind = PassError::Kind;
    if (data.isEmpty())
        throw PassError(Kind::notAPackage, "no bytes");
    // The package size is checked before libzip ever sees the bytes.
    if (static_cast<std::size_t>(data.size()) > limits.maxPackageBytes)
        throw PassError(Kind::tooLarge, "package");
    const auto& lib = foundation::zipLibrary();
    zip_error_t error;
    lib.zip_error_init(&error);
    // The free flag is 0, so libzip does not take the buffer. `data` outlives the archive, which
    // is discarded before this function returns.
    zip_source_t* source
        = lib.zip_source_buffer_create(data.constData(), static_cast<zip_uint64_t>(data.size()), 0, &error);
    if (!source)
        throw PassError(Kind::notAPackage, lib.zip_error_strerror(&error));
    std::unique_ptr<zip_t, ArchiveCloser> archive(lib.zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        lib.zip_source_free(source);
        // The reason is copied out before zip_error_fini releases the error's storage.
        const std::string reason = lib.zip_error_strerror(&error);
        lib.zip_error_fini(&error);
        throw PassError(Kind::notAPackage, reason);
    }
    lib.zip_error_fini(&error);

    const zip_int64_t count = lib.zip_get_num_entries(archive.get(), 0);
    if (count < 0)
        throw PassError(Kind::notAPackage, "no entries");
    // This count includes directory entries, because it is checked before they are skipped.
    if (static_cast<std::size_t>(count) > limits.maxEntries)
        throw PassError(Kind::tooLarge, "entries");

    Files files;
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        lib.zip_stat_init(&stat);
        if (lib.zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            throw PassError(Kind::notAPackage, "unreadable entry");
        const std::string name = stat.name;
        // Directories and empty names are dropped here and add nothing to the byte totals.
        if (name.empty() || name.back() == '/')
            continue;
        // A repeated name is refused, so one copy cannot silently replace the other in the map.
        if (files.count(name))
            throw PassError(Kind::malformed, "duplicate entry " + name);
        // When the header gives a size, a large entry is refused before any of it is read. The
        // loop below enforces the limit anyway.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limits.maxEntryBytes)
            throw PassError(Kind::tooLarge, name);

        std::unique_ptr<zip_file_t, EntryCloser> entry(lib.zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
        if (!entry)
            throw PassError(Kind::notAPackage, "unreadable entry " + name);
        // Read no more than the limit allows, whatever the header claims.
        QByteArray bytes;
        // The buffer holds 16 KiB, so `bytes` can pass the limit by at most one chunk before the
        // check throws. With the default 5 MiB limit, the largest it can grow is 5 MiB plus 16384
        // bytes.
        char buffer[16384];
        for (;;) {
            const zip_int64_t n = lib.zip_fread(entry.get(), buffer, sizeof buffer);
            if (n < 0)
                throw PassError(Kind::notAPackage, "corrupt entry " + name);
            if (n == 0)
                break;
            bytes.append(buffer, static_cast<qsizetype>(n));
            if (static_cast<std::size_t>(bytes.size()) > limits.maxEntryBytes)
                throw PassError(Kind::tooLarge, name);
        }
        total += static_cast<std::size_t>(bytes.size());
        // This bounds the unpacked sum over all kept files, on top of the packed size checked at
        // the start.
        if (total > limits.maxTotalBytes)
            throw PassError(Kind::tooLarge, "total");
        files.emplace(name, std::move(bytes));
    }
    return files;
}

// An absent file gives missingFile. Bytes that are not JSON, or JSON that is not an object (an
// array, for example), give malformed.
QJsonObject jsonObject(const Files& files, const std::string& name)
{
    const auto it = files.find(name);
    if (it == files.end())
        throw PassError(PassError::Kind::missingFile, name);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(it->second, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw PassError(PassError::Kind::malformed, name);
    return document.object();
}

// The check runs both ways. Every file except manifest.json and signature must be listed with a
// matching digest, and every listed name must be a file.
void verifyManifest(const Files& files)
{
    const QJsonObject manifest = jsonObject(files, "manifest.json");
    for (const auto& [name, bytes] : files) {
        if (name == "manifest.json" || name == "signature")
            continue;
        const QJsonValue digest = manifest.value(QString::fromStdString(name));
        if (!digest.isString())
            throw PassError(PassError::Kind::unlistedFile, name);
        const QByteArray actual = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
        // The manifest's digest is lowercased before comparison and toHex is already lowercase, so
        // an uppercase digest still matches.
        if (digest.toString().toLatin1().toLower() != actual)
            throw PassError(PassError::Kind::digestMismatch, name);
    }
    // A listed name with no file is refused. This includes a listed directory, because readArchive
    // dropped directories.
    for (auto it = manifest.begin(); it != manifest.end(); ++it) {
        if (!files.count(it.key().toStdString()))
            throw PassError(PassError::Kind::missingFile, it.key().toStdString());
    }
}

// A value that is not a string and an empty string are both refused as missingKey.
std::string requiredText(const QJsonObject& pass, const char* key)
{
    const QJsonValue value = pass.value(QLatin1String(key));
    if (!value.isString() || value.toString().isEmpty())
        throw PassError(PassError::Kind::missingKey, key);
    return value.toString().toStdString();
}

// Only the form "rgb(r, g, b)" is accepted, with 1–3 digits per component and optional spaces. For
// example, "rgb( 12,200 ,7 )" gives QColor(12, 200, 7). "rgb(300,0,0)" matches the pattern but
// fails the 255 check. A hex colour or an absent key gives nullopt.
std::optional<QColor> color(const QJsonObject& pass, const char* key)
{
    static const QRegularExpression rgb(
        QStringLiteral(R"(^\s*rgb\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*\)\s*$)"));
    const auto match = rgb.match(pass.value(QLatin1String(key)).toString());
    if (!match.hasMatch())
        return std::nullopt;
    const int r = match.captured(1).toInt(), g = match.captured(2).toInt(), b = match.captured(3).toInt();
    if (r > 255 || g > 255 || b > 255)
        return std::nullopt;
    return QColor(r, g, b);
}

// An item without a string key, or whose value is neither a string nor a number, is dropped. A
// number becomes text through QString::number, so 12.5 gives "12.5" and 3 gives "3". A missing
// label becomes "".
std::vector<PassField> fields(const QJsonObject& style, const char* key)
{
    std::vector<PassField> result;
    for (const QJsonValue& item : style.value(QLatin1String(key)).toArray()) {
        const QJsonObject field = item.toObject();
        const QJsonValue value = field.value(QStringLiteral("value"));
        if (!field.value(QStringLiteral("key")).isString() || !(value.isString() || value.isDouble()))
            continue;
        result.push_back({field.value(QStringLiteral("key")).toString().toStdString(),
            field.value(QStringLiteral("label")).toString().toStdString(),
            (value.isString() ? value.toString() : QString::number(value.toDouble())).toStdString()});
    }
    return result;
}

std::optional<PassBarcode> readBarcode(const QJsonObject& pass)
{
    // The first entry of "barcodes" is preferred. When it gives no object, the single "barcode"
    // object is used.
    QJsonObject code = pass.value(QStringLiteral("barcodes")).toArray().first().toObject();
    if (code.isEmpty())
        code = pass.value(QStringLiteral("barcode")).toObject();
    // With no string message there is no barcode. An unrecognised format string leaves
    // Format::unknown.
    if (!code.value(QStringLiteral("message")).isString())
        return std::nullopt;

    static const std::map<QString, PassBarcode::Format> formats
        = {{QStringLiteral("PKBarcodeFormatQR"), PassBarcode::Format::qr},
            {QStringLiteral("PKBarcodeFormatPDF417"), PassBarcode::Format::pdf417},
            {QStringLiteral("PKBarcodeFormatAztec"), PassBarcode::Format::aztec},
            {QStringLiteral("PKBarcodeFormatCode128"), PassBarcode::Format::code128}};
    PassBarcode result;
    const auto format = formats.find(code.value(QStringLiteral("format")).toString());
    if (format != formats.end())
        result.format = format->second;
    const QString message = code.value(QStringLiteral("message")).toString();
    // Latin-1 is used only when messageEncoding is iso-8859-1 (in any case) and every character is
    // below 256. For example, "café" then gives 4 bytes, with é as one byte; a message containing
    // "€" falls back to UTF-8.
    const bool latin1
        = code.value(QStringLiteral("messageEncoding")).toString().toLower() == QLatin1String("iso-8859-1");
    const bool fitsLatin1 = std::all_of(message.begin(), message.end(), [](QChar c) { return c.unicode() < 256; });
    result.message = (latin1 && fitsLatin1 ? message.toLatin1() : message.toUtf8()).toStdString();
    result.altText = code.value(QStringLiteral("altText")).toString().toStdString();
    return result;
}

} // namespace

// The message reads "<kind text>: <detail>", for example "pass package too large: entries".
PassError::PassError(Kind kind, const std::string& detail)
    : std::runtime_error(std::string(kindText(kind)) + ": " + detail), kind_(kind)
{
}

// The checks run in order: archive, presence of pass.json, manifest, parsing of pass.json, then
// formatVersion. formatVersion must be exactly 1; a missing or non-integer value reads as 0 and is
// refused. Only PassError is caught here.
std::shared_ptr<const Pass> Pass::fromData(
    const QByteArray& data, std::optional<PassError>* error, const PassLimits& limits)
{
    try {
        const Files files = readArchive(data, limits);
        // pass.json's presence is checked before the manifest, so its absence is reported by its
        // own name.
        if (!files.count("pass.json"))
            throw PassError(PassError::Kind::missingFile, "pass.json");
        verifyManifest(files);
        const QJsonObject json = jsonObject(files, "pass.json");
        if (json.value(QStringLiteral("formatVersion")).toInt(0) != 1)
            throw PassError(PassError::Kind::missingKey, "formatVersion");

        // The pass is built with new because the constructor is private, and std::make_shared
        // cannot reach it.
        std::shared_ptr<Pass> pass(new Pass);
        pass->passTypeIdentifier_ = requiredText(json, "passTypeIdentifier");
        pass->serialNumber_ = requiredText(json, "serialNumber");
        pass->teamIdentifier_ = requiredText(json, "teamIdentifier");
        pass->organizationName_ = requiredText(json, "organizationName");
        pass->description_ = requiredText(json, "description");
        pass->logoText_ = json.value(QStringLiteral("logoText")).toString().toStdString();
        pass->backgroundColor_ = color(json, "backgroundColor");
        pass->foregroundColor_ = color(json, "foregroundColor");
        pass->labelColor_ = color(json, "labelColor");
        pass->barcode_ = readBarcode(json);
        // The first style in this fixed order whose object is non-empty supplies all four field
        // lists. Any later style is ignored.
        for (const char* style : {"boardingPass", "coupon", "eventTicket", "generic", "storeCard"}) {
            const QJsonObject fieldSet = json.value(QLatin1String(style)).toObject();
            if (fieldSet.isEmpty())
                continue;
            pass->headerFields_ = fields(fieldSet, "headerFields");
            pass->primaryFields_ = fields(fieldSet, "primaryFields");
            pass->secondaryFields_ = fields(fieldSet, "secondaryFields");
            pass->auxiliaryFields_ = fields(fieldSet, "auxiliaryFields");
            break;
        }
        // The sharpest logo the package has wins: @3x, then @2x, then the plain file.
        for (const char* name : {"logo@3x.png", "logo@2x.png", "logo.png"}) {
            if (const auto it = files.find(name); it != files.end()) {
                pass->logo_ = it->second;
                break;
            }
        }
        pass->data_ = data;
        // On success a reason left in *error by an earlier call is cleared.
        if (error)
            error->reset();
        return pass;
    } catch (const PassError& e) {
        if (error)
            *error = e;
        return nullptr;
    }
}

} // namespace ui
