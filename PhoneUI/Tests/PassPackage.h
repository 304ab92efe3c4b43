/*
 * passFiles supplies pass.json, from passJSON or a given object, together with a small logo.
 * package adds a manifest listing the SHA-1 of each of those files plus a signature entry.
 * zipArchive then turns the whole list into zip bytes held in memory, using libzip. Failures of
 * the libzip calls whose results are checked throw std::runtime_error.
 */
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <zip.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Builds pass packages in memory for tests.
namespace passpackage {

using Entries = std::vector<std::pair<std::string, QByteArray>>;

// Writes into a growable in-memory buffer source, then reads the finished archive back out of it.
// Entries keep their order, and names are stored as UTF-8.
inline QByteArray zipArchive(const Entries& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("zip_open_from_source");
    // zip_close frees the archive's source; this extra reference keeps the buffer alive so the zip
    // bytes can be read back.
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : entries) {
        // libzip copies nothing here; the bytes live until zip_close.
        zip_source_t* file = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        if (zip_file_add(archive, name.c_str(), file, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip_file_add");
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("zip_close");
    QByteArray out;
    zip_stat_t stat;
    // After zip_close the buffer holds the complete archive, and its stat size is the number of
    // bytes to copy.
    zip_source_stat(buffer, &stat);
    out.resize(static_cast<qsizetype>(stat.size));
    zip_source_open(buffer);
    zip_source_read(buffer, out.data(), stat.size);
    zip_source_close(buffer);
    // Drops the reference taken by zip_source_keep, which frees the buffer.
    zip_source_free(buffer);
    return out;
}

inline QJsonObject passJSON()
{
    return QJsonDocument::fromJson(R"json({
    "formatVersion": 1,
    "passTypeIdentifier": "pass.org.example.membership",
    "serialNumber": "00012345",
    "teamIdentifier": "TEAM123",
    "organizationName": "Lounge Club",
    "description": "Membership card",
    "logoText": "Lounge Club",
    "backgroundColor": "rgb(20, 40, 80)",
    "foregroundColor": "rgb(255,255,255)",
    "barcodes": [{"format": "PKBarcodeFormatQR", "message": "VT-00012345", "messageEncoding": "iso-8859-1", "altText": "00012345"}],
    "storeCard": {
      "primaryFields": [{"key": "name", "label": "Member Name", "value": "Ms Ada Lovelace"}],
      "secondaryFields": [{"key": "number", "label": "Membership Number", "value": 12345}],
      "auxiliaryFields": [{"key": "broken"}]
    }
  })json")
        .object();
}

// Maps each name to the hex SHA-1 of its bytes. A name given twice keeps only the last hash,
// because QJsonObject insert replaces.
inline QByteArray manifestFor(const Entries& files)
{
    QJsonObject manifest;
    for (const auto& [name, bytes] : files)
        manifest.insert(QString::fromStdString(name),
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
    return QJsonDocument(manifest).toJson();
}

// A package whose manifest covers exactly the given files.
inline QByteArray package(Entries files)
{
    // Computed before manifest.json and signature are added, so those two entries are not listed
    // in it.
    const QByteArray manifest = manifestFor(files);
    files.emplace_back("manifest.json", manifest);
    files.emplace_back("signature", QByteArray("unsigned"));
    return zipArchive(files);
}

inline Entries passFiles(const QJsonObject& pass = passJSON())
{
    // The logo's 9 bytes are given with an explicit length.
    return {{"pass.json", QJsonDocument(pass).toJson()}, {"logo.png", QByteArray("\x89PNG-logo", 9)}};
}

} // namespace passpackage
