#pragma once
// Reversible text scrambler for user passwords and the connection parameters
// file. Text is handled as WIN1250 bytes; the scrambled form is plain ASCII
// drawn from a 64-character table.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zorEncryptStr {

// Keys of the two kinds of stored values. Changing them makes values stored
// by an existing installation unreadable.
inline constexpr std::uint16_t KeyParamsFile = 0x5A3D;
inline constexpr std::uint16_t KeyUserPassword = 0x2C71;

// Byte level: scramble raw bytes into table characters and back.
QByteArray ScrambleBytes(const QByteArray &plain, std::uint16_t key);
QByteArray UnscrambleBytes(const QByteArray &scrambled, std::uint16_t key);

// Text level: the text is converted to WIN1250 first (characters without a
// WIN1250 code become '?'), and back to Unicode after unscrambling.
QString EncryptStr(const QString &text, std::uint16_t key);
QString DecryptStr(const QString &text, std::uint16_t key);

// WIN1250 conversions used by the scrambler, exposed for tests and for the
// few places that must speak the legacy single-byte encoding.
QByteArray ToWin1250(const QString &text);
QString FromWin1250(const QByteArray &bytes);

} // namespace zorEncryptStr
