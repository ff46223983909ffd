// The screens that show the DXCC standing: of one country, and of all. Each puts the screen back.
#pragma once

#include <string_view>

#include "shared/country/country_files.h"
#include "shared/log/bands.h"
#include "shared/ui/ui.h"

namespace kotra {

// False, with nothing shown, when KOTDXCC.DAT is not valid.
bool ShowCountryDxccLine(Ui& ui, const BandTable& bands, const CountryFiles& countries, int countryNo);

// The standing of the call's country; only its name and zones when KOTDXCC.DAT is not valid.
void ShowPrefixInfo(Ui& ui, const BandTable& bands, std::string_view call);

// The country list, and then the standing of the chosen country. `listRow` is the list's lasting cursor row.
void ShowChosenCountry(Ui& ui, const BandTable& bands, int& listRow);

void ShowDxccStatistic(Ui& ui, const BandTable& bands);

// Asks for KOTDXCC.DAT to be created first with `tool`.
void ShowDxccFileMissing(Ui& ui, std::string_view tool);

}  // namespace kotra
