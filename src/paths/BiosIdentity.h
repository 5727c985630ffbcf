#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The two BIOS strings that tell a Steam Deck apart, as the firmware reports them.
struct BiosIdentity {
    QByteArray manufacturer;
    QByteArray productName;
};

// Each string is read into a buffer of this many bytes, its terminating zero included; a value
// that does not fit counts as unreadable. The registry keeps its strings in UTF-16, so 31
// characters fit there; the kernel's DMI files hold bytes, so 63 fit there.
constexpr qsizetype biosBufferBytes = 64;

// Windows: the registry's System\BIOS values. Elsewhere: the kernel's DMI identity files.
std::optional<BiosIdentity> readBiosIdentity();

// Reads sys_vendor and product_name from a DMI identity folder (normally /sys/class/dmi/id).
std::optional<BiosIdentity> readDmiIdentity(const QString& folder);

bool isSteamDeckIdentity(const BiosIdentity& identity);
