#include "paths/BiosIdentity.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

std::optional<QByteArray> readDmiString(const QString& path) {
    constexpr qsizetype longest = biosBufferBytes - 1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than fits, and the kernel's line break.
    QByteArray value = file.read(longest + 2);
    if (value.endsWith('\n'))
        value.chop(1);
    if (value.size() > longest)
        return std::nullopt;
    return value;
}

#ifdef Q_OS_WIN
// A string value (REG_SZ) of the firmware's identity, as UTF-8. RegGetValueW ends the string
// with its zero, and fails with ERROR_MORE_DATA when the value and that zero do not fit.
std::optional<QByteArray> readRegistryBiosString(const wchar_t* name) {
    wchar_t buffer[biosBufferBytes / sizeof(wchar_t)];
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\BIOS", name,
                     RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return QString::fromWCharArray(buffer).toUtf8();
}
#endif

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
    const std::optional<QByteArray> manufacturer = readRegistryBiosString(L"SystemManufacturer");
    const std::optional<QByteArray> product = readRegistryBiosString(L"SystemProductName");
    if (!manufacturer || !product)
        return std::nullopt;
    return BiosIdentity{*manufacturer, *product};
#else
    return readDmiIdentity(QStringLiteral("/sys/class/dmi/id"));
#endif
}

bool isSteamDeckIdentity(const BiosIdentity& identity) {
    return identity.manufacturer == "Valve" &&
           (identity.productName == "Jupiter" || identity.productName == "Galileo");
}
