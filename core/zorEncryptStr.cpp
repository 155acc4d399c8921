/*
 * Turns text into a printable scrambled form and back in three stages. The text is mapped to
 * WIN1250 bytes, each byte is XORed with a running 16-bit value that feeds on the scrambled bytes,
 * and the result is packed six bits per character into the 64-character table. DecryptStr runs the
 * same stages in reverse, so both directions must share the key, the table and the constants, or
 * stored values stop decoding. The inverse table is built once, on first use, and every later call
 * shares it.
 */
#include "zorEncryptStr.h"

#include <array>

namespace zorEncryptStr {
namespace {

// Constants of the running-value update in Next. Both directions use them, so changing either
// makes values stored earlier unreadable.
constexpr std::uint32_t MulM = 52845;
constexpr std::uint32_t AddA = 22719;

// 64 distinct characters that survive a text file, XML and a copy-paste.
constexpr char Table[] = "kT3mQ7xVbN9cRf2LwZ0pHs5JgY8dKu4ErA1iOtX6yBnWlCeMvUq-DhjGaSzFoPI_";
// The literal's terminating zero makes 65, so this check keeps the table at exactly 64 characters,
// one for each six-bit digit.
static_assert(sizeof(Table) == 65);

// Maps each byte to its digit 0..63 in Table, and every byte that is not in Table to -1.
std::array<int, 256> MakeInverse()
{
    std::array<int, 256> inv{};
    inv.fill(-1);
    for (int i = 0; i < 64; ++i)
        inv[static_cast<unsigned char>(Table[i])] = i;
    return inv;
}

// Built on the first call only; every later call returns the same table.
const std::array<int, 256> &Inverse()
{
    static const std::array<int, 256> inv = MakeInverse();
    return inv;
}

// Unicode code points of WIN1250 bytes 0x80..0xFF; 0 marks an unused byte.
constexpr char16_t Win1250High[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Advances from the scrambled byte, not the plain one, because that is the byte the unscrambler
// sees, so both sides follow the same sequence. The cast keeps the result modulo 65536.
std::uint16_t Next(std::uint16_t running, unsigned char scrambledByte)
{
    return static_cast<std::uint16_t>((running + scrambledByte) * MulM + AddA);
}

} // namespace

QByteArray ScrambleBytes(const QByteArray &plain, std::uint16_t key)
{
    QByteArray mixed(plain.size(), Qt::Uninitialized);
    std::uint16_t running = key;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // Only the high byte of the running value masks the byte. With KeyParamsFile 0x5A3D, the
        // first byte is XORed with 0x5A.
        const auto out = static_cast<unsigned char>(static_cast<unsigned char>(plain[i]) ^ (running >> 8));
        mixed[i] = static_cast<char>(out);
        running = Next(running, out);
    }

    QByteArray encoded;
    // A full group of 3 bytes gives 4 characters, and a short last group gives one more character
    // than it has bytes. For example, 5 bytes reserve 8 characters and produce 4 + 3 = 7.
    encoded.reserve((mixed.size() + 2) / 3 * 4);
    for (qsizetype i = 0; i < mixed.size(); i += 3) {
        const qsizetype n = std::min<qsizetype>(3, mixed.size() - i);
        std::uint32_t group = 0;
        // Bytes go into the group low byte first, and digits come out low six bits first. A lone
        // byte 0x41 gives digits 1 and 1, so Table[1] is written twice.
        for (qsizetype k = 0; k < n; ++k)
            group |= std::uint32_t(static_cast<unsigned char>(mixed[i + k])) << (8 * k);
        for (qsizetype d = 0; d < n + 1; ++d)
            encoded.append(Table[(group >> (6 * d)) & 0x3F]);
    }
    return encoded;
}

QByteArray UnscrambleBytes(const QByteArray &scrambled, std::uint16_t key)
{
    // A trailing single character cannot hold a byte and is dropped;
    // characters outside the table count as digit 0.
    const auto &inv = Inverse();
    QByteArray mixed;
    mixed.reserve(scrambled.size() / 4 * 3 + 2);
    // Mirrors the packing: a group of n characters yields n - 1 bytes, so 4 characters give 3
    // bytes, 3 give 2 and 2 give 1.
    for (qsizetype i = 0; i < scrambled.size(); i += 4) {
        const qsizetype n = std::min<qsizetype>(4, scrambled.size() - i);
        if (n < 2)
            break;
        std::uint32_t group = 0;
        for (qsizetype d = 0; d < n; ++d) {
            const int v = inv[static_cast<unsigned char>(scrambled[i + d])];
            group |= std::uint32_t(v < 0 ? 0 : v) << (6 * d);
        }
        for (qsizetype k = 0; k < n - 1; ++k)
            mixed.append(static_cast<char>((group >> (8 * k)) & 0xFF));
    }

    QByteArray plain(mixed.size(), Qt::Uninitialized);
    std::uint16_t running = key;
    // The scrambled byte feeds Next here, just as ScrambleBytes feeds it the byte it output, so
    // the running values match on both sides.
    for (qsizetype i = 0; i < mixed.size(); ++i) {
        const auto in = static_cast<unsigned char>(mixed[i]);
        plain[i] = static_cast<char>(in ^ (running >> 8));
        running = Next(running, in);
    }
    return plain;
}

// Code points below 0x80 pass through unchanged. Others are found by a linear search of
// Win1250High, and the match at position i gives byte 0x80 + i. Zero entries never match, since
// the code point is at least 0x80 by then.
QByteArray ToWin1250(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            out.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 128; ++i) {
            if (Win1250High[i] == u) {
                mapped = static_cast<char>(0x80 + i);
                break;
            }
        }
        out.append(mapped);
    }
    return out;
}

// Bytes that the table marks with 0 come back as '?'.
QString FromWin1250(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out.append(QChar(b));
        else
            out.append(QChar(Win1250High[b - 0x80] ? Win1250High[b - 0x80] : u'?'));
    }
    return out;
}

QString EncryptStr(const QString &text, std::uint16_t key)
{
    // The scrambled output holds only table characters, so Latin-1 carries it into the QString
    // unchanged.
    return QString::fromLatin1(ScrambleBytes(ToWin1250(text), key));
}

QString DecryptStr(const QString &text, std::uint16_t key)
{
    // toLatin1 turns characters beyond Latin-1 into '?' before unscrambling, and UnscrambleBytes
    // then treats any non-table character as digit 0.
    return FromWin1250(UnscrambleBytes(text.toLatin1(), key));
}

} // namespace zorEncryptStr
