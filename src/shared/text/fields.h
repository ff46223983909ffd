// Reading and writing a record field by field. Numbers are signed and little-endian.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/fixed_text.h"

namespace kotra {

// What lies past the end of the bytes reads as blanks or 0.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

  template <int N>
  FixedText<N> Text() {
    return FixedText<N>(Take(N));
  }
  std::int16_t Int16() { return static_cast<std::int16_t>(Unsigned(2)); }
  std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }

 private:
  std::string_view Take(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::uint32_t Unsigned(std::size_t size) {
    const std::string_view bytes = Take(size);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return value;
  }

  std::string_view rest_;
};

inline void AppendInt16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

inline void AppendInt32(std::string& bytes, std::int32_t value) {
  AppendInt16(bytes, value & 0xFFFF);
  AppendInt16(bytes, value >> 16);
}

// Decodes each whole record of a file's content with `decode(FieldReader&)`; a cut-off last one is ignored.
template <typename Decode>
auto DecodeRecords(std::string_view content, std::size_t recordSize, Decode decode) {
  std::vector<std::invoke_result_t<Decode, FieldReader&>> records;
  records.reserve(content.size() / recordSize);
  for (; content.size() >= recordSize; content.remove_prefix(recordSize)) {
    FieldReader fields(content.substr(0, recordSize));
    records.push_back(decode(fields));
  }
  return records;
}

}  // namespace kotra
