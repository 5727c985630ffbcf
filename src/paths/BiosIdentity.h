#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The two BIOS strings that tell a Steam Deck apart, as the firmware reports them.
struct BiosIdentity {
    QByteArray manufacturer;
    QByteArray productName;
};

// A value that would not fit a 64-byte buffer with its terminating zero counts as unreadable,
// as it does when the value is read from the Windows registry.
constexpr qsizetype maxBiosStringLength = 63;

// Windows: the registry's System\BIOS values. Elsewhere: the kernel's DMI identity files.
std::optional<BiosIdentity> readBiosIdentity();

// Reads sys_vendor and product_name from a DMI identity folder (normally /sys/class/dmi/id).
std::optional<BiosIdentity> readDmiIdentity(const QString& folder);

bool isSteamDeckIdentity(const BiosIdentity& identity);
