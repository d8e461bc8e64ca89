#include "catalog/names.hpp"

namespace caelorim {

namespace {
// There is no record for M102: the numbers skip it from this record index on.
constexpr int kFirstRecordAfterGap = 101;
}  // namespace

int MessierNumberOfRecord(int recordIndex) {
  if (recordIndex < 0 || recordIndex >= kMessierRecordCount) return 0;
  return recordIndex < kFirstRecordAfterGap ? recordIndex + 1 : recordIndex + 2;
}

int MessierRecordOfNumber(int messierNumber) {
  if (messierNumber < 1 || messierNumber > kMessierNumberCount || messierNumber == 102) return -1;
  return messierNumber <= kFirstRecordAfterGap ? messierNumber - 1 : messierNumber - 2;
}

uint8_t MessierSymbol(int messierNumber) {
  if (messierNumber < 1 || messierNumber > kMessierNumberCount) return 0;
  return MessierSymbols[messierNumber - 1];
}

std::string_view MonthAbbreviation(int month) {
  if (month < 0 || month > 11) return {};
  return std::string_view(MonthText + 3 * month, 3);
}

}  // namespace caelorim
