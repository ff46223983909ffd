/*
 * Reduces each country's slot letters to ones and zeros per mode class, adds these up over the
 * countries, and lays out the totals and the single countries as text. HasAnySlot and CountDxcc
 * both build on ClassesReached, so they agree on what counts at a level. The text functions give
 * each band four characters, so that headings, slot letters and counts keep the same spacing.
 */
#include "shared/country/dxcc_counts.h"

#include "shared/text/format.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

bool Reaches(const DxccStatusRecord& record, int slot, DxccLevel level) {
  return record[slot] == ConfirmedLetter(slot) ||
         (level == DxccLevel::Worked && record[slot] == WorkedLetter(slot));
}

// 1 for each class that has a slot at that level among the bands `first` to `last`, else 0.
ClassCounts ClassesReached(const DxccStatusRecord& record, DxccLevel level, int first, int last) {
  ClassCounts reached{};
  for (const ModeClass modeClass : ModeClasses) {
    for (int band = first; band <= last; ++band) {
      // Assigned, not added: a country with CW and SSB on one band still gives 1 in Mixed.
      if (Reaches(record, SlotOf(modeClass, band), level))
        reached[static_cast<int>(modeClass)] = reached[Mixed] = 1;
    }
  }
  return reached;
}

void Add(ClassCounts& sum, const ClassCounts& more) {
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += more[i];
}

}  // namespace

bool HasAnySlot(const DxccStatusRecord& record, DxccLevel level) {
  return ClassesReached(record, level, 0, DxccBandCount - 1)[Mixed] != 0;
}

DxccCounts CountDxcc(std::span<const DxccStatusRecord> status, DxccLevel level) {
  DxccCounts counts;
  for (const DxccStatusRecord& record : status) {
    for (int band = 0; band < DxccBandCount; ++band)
      Add(counts.ByBand[band], ClassesReached(record, level, band, band));
    // Taken over all bands at once, since a sum of the band counts would count a country on three
    // bands three times.
    Add(counts.OnAnyBand, ClassesReached(record, level, 0, DxccBandCount - 1));
  }
  // With 300 records, 120 of them reached, 180 are needed.
  counts.Needed = static_cast<int>(status.size()) - counts.OnAnyBand[Mixed];
  return counts;
}

std::string BandHeadings(const BandTable& bands) {
  std::string headings;
  for (int band = 0; band < DxccBandCount; ++band) headings += Fit(BandName(bands, band), 3) + ' ';
  return headings;
}

std::string DxccHeading(int countryCount, const BandTable& bands) {
  return Format("### DXCC Countries       Prefix   ", countryCount) + BandHeadings(bands);
}

std::string DxccCountryLine(const CountryIndexRecord& country, const DxccStatusRecord& record,
                            char separator) {
  std::string line =
      Format(R"(\                        \ \    \)", country.Country, TrimLeft(country.Prefix));
  for (int band = 0; band < DxccBandCount; ++band) {
    line += separator;
    for (const ModeClass modeClass : ModeClasses) {
      const char letter = record[SlotOf(modeClass, band)];
      line += IsEmptySlot(letter) ? ' ' : letter;
    }
  }
  return line;
}

std::array<std::string, 4> DxccSummary(const DxccCounts& counts, DxccLevel level, int classColumn) {
  // As wide as the fixed text of DxccHeading, so that the counts stand under the band names.
  constexpr int LabelWidth = 34;
  constexpr std::array<std::string_view, 4> ClassNames = {"CW", "SSB", "RTTY", "Mixed"};
  // The names follow the order of ModeClasses, with Mixed behind them.
  const auto [cw, phone, other, mixed] = counts.OnAnyBand;
  std::array<std::string, 4> lines = {level == DxccLevel::Worked ? "WORKED" : "QSL SERVICE",
                                      Format("Mixed  ### / Need ###", mixed, counts.Needed), "",
                                      Format("CW ###  SSB ###  RTTY ###", cw, phone, other)};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Column 30 puts the class name at characters 30 to 34, just enough for "Mixed". The longest
    // text on the left has 25 characters and needs column 26 or higher.
    lines[i] = Fit(Concat(Fit(lines[i], classColumn - 1), ClassNames[i]), LabelWidth);
    for (const ClassCounts& band : counts.ByBand) lines[i] += Format("### ", band[i]);
  }
  return lines;
}

}  // namespace kotra
