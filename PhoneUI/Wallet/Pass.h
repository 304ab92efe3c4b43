#pragma once

#include <QByteArray>
#include <QColor>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

// Why a pass package was refused.
class PassError : public std::runtime_error {
public:
    enum class Kind {
        notAPackage, // not a readable zip archive
        tooLarge, // too many entries or too many bytes
        missingFile, // pass.json or manifest.json absent, or a listed file absent
        malformed, // pass.json or manifest.json not the expected JSON
        missingKey, // a required key of pass.json absent or of the wrong type
        digestMismatch, // a file differs from its manifest digest
        unlistedFile, // a file the manifest does not cover
    };
    PassError(Kind kind, const std::string& detail);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct PassField {
    std::string key;
    std::string label;
    std::string value;
};

struct PassBarcode {
    enum class Format { qr, pdf417, aztec, code128, unknown };
    Format format = Format::unknown;
    // The bytes to encode, in the pass's message encoding.
    std::string message;
    std::string altText;
};

// What a pass package may hold; beyond it the package is refused.
struct PassLimits {
    std::size_t maxPackageBytes = 20u << 20;
    std::size_t maxEntries = 100;
    std::size_t maxEntryBytes = 5u << 20;
    std::size_t maxTotalBytes = 20u << 20;
};

// A wallet pass read from its package in memory; nothing of the archive
// ever reaches the disk under a name the archive chose.
class Pass {
public:
    // The pass, or nothing with the reason in *error. A package that is
    // malformed or tampered with never gives a partly read pass.
    static std::shared_ptr<const Pass> fromData(
        const QByteArray& data, std::optional<PassError>* error = nullptr, const PassLimits& limits = {});

    const std::string& passTypeIdentifier() const { return passTypeIdentifier_; }
    const std::string& serialNumber() const { return serialNumber_; }
    const std::string& teamIdentifier() const { return teamIdentifier_; }
    const std::string& organizationName() const { return organizationName_; }
    const std::string& description() const { return description_; }
    const std::string& logoText() const { return logoText_; }
    const std::optional<QColor>& backgroundColor() const { return backgroundColor_; }
    const std::optional<QColor>& foregroundColor() const { return foregroundColor_; }
    const std::optional<QColor>& labelColor() const { return labelColor_; }
    const std::optional<PassBarcode>& barcode() const { return barcode_; }
    const std::vector<PassField>& headerFields() const { return headerFields_; }
    const std::vector<PassField>& primaryFields() const { return primaryFields_; }
    const std::vector<PassField>& secondaryFields() const { return secondaryFields_; }
    const std::vector<PassField>& auxiliaryFields() const { return auxiliaryFields_; }
    // PNG bytes of the logo (the sharpest one the package has), or empty.
    const QByteArray& logo() const { return logo_; }
    // The package exactly as it was read, for the pass library.
    const QByteArray& data() const { return data_; }

private:
    Pass() = default;

    std::string passTypeIdentifier_, serialNumber_, teamIdentifier_, organizationName_, description_, logoText_;
    std::optional<QColor> backgroundColor_, foregroundColor_, labelColor_;
    std::optional<PassBarcode> barcode_;
    std::vector<PassField> headerFields_, primaryFields_, secondaryFields_, auxiliaryFields_;
    QByteArray logo_;
    QByteArray data_;
};

} // namespace ui
