/*
 * Stores each data file under its number, either as the unpacked first member of an archive or as
 * a plain copy, depending on the build's settings. Text is decoded from the file as it arrived,
 * not from the unpacked data. Get returns a view into the entry, which must not be kept once that
 * entry is loaded again.
 */
#include "app/CBinTable.h"

#include "base/Def.h"
#include "platform/Codec.h"

namespace {

// The local file header at the start of an archive
constexpr std::size_t HEADER_SIZE = 30;
constexpr std::size_t AT_METHOD = 8;
constexpr std::size_t AT_PACKED_SIZE = 18;
constexpr std::size_t AT_NAME_LENGTH = 26;
constexpr std::size_t AT_EXTRA_LENGTH = 28;
constexpr std::size_t SIGNATURE = 0x04034B50;
constexpr int METHOD_DEFLATE = 8;

constexpr std::size_t MAX_UNPACKED = 16 << 20;

std::size_t LittleEndian(CBinTable::Bytes bytes) {
    std::size_t value = 0;
    // The lowest byte comes first: 0x34, 0x12 gives 0x34 | 0x12 << 8 = 0x1234.
    for (std::size_t at = 0; at < bytes.size(); ++at) value |= std::size_t{bytes[at]} << 8 * at;
    return value;
}

std::vector<std::uint8_t> UnpackZip(CBinTable::Bytes zip) {
    if (zip.size() < HEADER_SIZE || LittleEndian(zip.first(4)) != SIGNATURE) return {};

    const std::size_t start =
        HEADER_SIZE + LittleEndian(zip.subspan(AT_NAME_LENGTH, 2)) + LittleEndian(zip.subspan(AT_EXTRA_LENGTH, 2));
    const std::size_t size = LittleEndian(zip.subspan(AT_PACKED_SIZE, 4));
    // The first test keeps the subtraction from wrapping below zero, and comparing with the
    // remainder avoids a sum that could overflow.
    if (start > zip.size() || size > zip.size() - start) return {};

    const CBinTable::Bytes member = zip.subspan(start, size);
    if (zip[AT_METHOD] != METHOD_DEFLATE) return {member.begin(), member.end()};
    return platform::Inflate(member, MAX_UNPACKED).value_or(std::vector<std::uint8_t>());
}

}  // namespace

void CBinTable::Load(int n, Bytes file) {
    // Numbers skipped over become empty entries.
    if (n >= GetCount()) m_aEntry.resize(n + 1);
    Entry& entry = m_aEntry.at(n);
    entry.data = Def::BINARY_ZIP ? UnpackZip(file) : std::vector(file.begin(), file.end());
    if (Def::BINARY_TEXT) entry.text = platform::FromShiftJis(file);
}

CBinTable::Bytes CBinTable::Get(int n) const {
    return Has(n) ? Bytes(m_aEntry[n].data) : Bytes();
}

std::u16string CBinTable::GetText(int n) const {
    return Has(n) ? m_aEntry[n].text : u"";
}
