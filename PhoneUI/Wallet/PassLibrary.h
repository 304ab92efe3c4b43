#pragma once

#include "PhoneUI/Wallet/Pass.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace ui {

// The passes the member has added, one package file each in a folder of the
// user's data directory. A file is named by a digest of the pass's type and
// serial number, never by anything the package says.
class PassLibrary {
public:
    // The folder "Passes" in the application's data directory.
    static QString defaultDirectory();

    explicit PassLibrary(QString directory = defaultDirectory());

    // Whether a pass of the same type and serial number has been added.
    bool containsPass(const Pass& pass) const;
    // Stores the package, replacing an earlier one of the same pass; written
    // whole or not at all. False when it could not be written.
    bool addPass(const Pass& pass);
    // Where the library keeps the pass (a file: address), when it holds it.
    // The URL opener shows such an address in the app.
    std::optional<QUrl> passURL(const Pass& pass) const;
    // The package file `url` names, when it is one of this library's: a
    // file: address that leads, links followed, to a pass file right in
    // the library's folder.
    std::optional<QString> storedFile(const QUrl& url) const;
    // The pass stored at `url`, when it is one of this library's and reads
    // as a pass.
    std::shared_ptr<const Pass> passAt(const QUrl& url) const;

    const QString& directory() const { return directory_; }

private:
    QString pathFor(const std::string& passTypeIdentifier, const std::string& serialNumber) const;

    QString directory_;
};

} // namespace ui
