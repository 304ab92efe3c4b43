#include "PhoneUI/Wallet/PassLibrary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace ui {

QString PassLibrary::defaultDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Passes"));
}

PassLibrary::PassLibrary(QString directory) : directory_(std::move(directory))
{
}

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
    if (!QDir().mkpath(directory_))
        return false;
    QSaveFile file(pathFor(pass.passTypeIdentifier(), pass.serialNumber()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(pass.data()) != pass.data().size()) {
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

} // namespace ui
