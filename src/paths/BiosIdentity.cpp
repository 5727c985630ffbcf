#include "paths/BiosIdentity.h"

#include <QFile>
#include <QSettings>

namespace {

bool fitsBiosBuffer(const QByteArray& value) {
    return value.size() <= maxBiosStringLength;
}

std::optional<QByteArray> readDmiString(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray value = file.read(maxBiosStringLength + 2);
    if (value.endsWith('\n'))
        value.chop(1);
    if (!fitsBiosBuffer(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<BiosIdentity> readDmiIdentity(const QString& folder) {
    const std::optional<QByteArray> manufacturer =
        readDmiString(folder + QStringLiteral("/sys_vendor"));
    const std::optional<QByteArray> product =
        readDmiString(folder + QStringLiteral("/product_name"));
    if (!manufacturer || !product)
        return std::nullopt;
    return BiosIdentity{*manufacturer, *product};
}

std::optional<BiosIdentity> readBiosIdentity() {
#ifdef Q_OS_WIN
    const QSettings bios(QStringLiteral("HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\BIOS"),
                         QSettings::NativeFormat);
    const QVariant manufacturer = bios.value(QStringLiteral("SystemManufacturer"));
    const QVariant product = bios.value(QStringLiteral("SystemProductName"));
    if (!manufacturer.isValid() || !product.isValid())
        return std::nullopt;
    BiosIdentity identity{manufacturer.toString().toLocal8Bit(), product.toString().toLocal8Bit()};
    if (!fitsBiosBuffer(identity.manufacturer) || !fitsBiosBuffer(identity.productName))
        return std::nullopt;
    return identity;
#else
    return readDmiIdentity(QStringLiteral("/sys/class/dmi/id"));
#endif
}

bool isSteamDeckIdentity(const BiosIdentity& identity) {
    return identity.manufacturer == "Valve" &&
           (identity.productName == "Jupiter" || identity.productName == "Galileo");
}
