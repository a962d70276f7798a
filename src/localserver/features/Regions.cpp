/*
 * Maps a two-letter country code to the name of its region by scanning a table of space-separated
 * codes. The first region that lists the code wins, and a code in no list gives an empty result.
 */
#include "localserver/features/Regions.h"

#include <utility>

namespace gb::server {

// "Europe" decides who is asked for consent, so it holds Cyprus and the Union's overseas regions too.
constexpr std::pair<std::string_view, std::string_view> REGIONS[] = {
    {"Europe",
     "AD AL AT AX BA BE BG BY CH CY CZ DE DK EE ES FI FO FR GB GF GG GI GP GR HR HU IE IM IS IT JE LI LT LU LV MC "
     "MD ME MF MK MQ MT NL NO PL PT RE RO RS RU SE SI SJ SK SM UA VA XK YT"},
    {"North America",
     "AG AI AW BB BL BM BQ BS BZ CA CR CU CW DM DO GD GL GT HN HT JM KN KY LC MS MX NI PA PM PR SV SX TC TT US VC "
     "VG VI"},
    {"South America", "AR BO BR CL CO EC FK GY PE PY SR UY VE"},
    {"Asia",
     "AE AF AM AZ BD BH BN BT CC CN CX GE HK ID IL IN IO IQ IR JO JP KG KH KP KR KW KZ LA LB LK MM MN MO MV MY NP "
     "OM PH PK PS QA SA SG SY TH TJ TL TM TR TW UZ VN YE"},
    {"Africa",
     "AO BF BI BJ BW CD CF CG CI CM CV DJ DZ EG EH ER ET GA GH GM GN GQ GW KE KM LR LS LY MA MG ML MR MU MW MZ NA "
     "NE NG RW SC SD SH SL SN SO SS ST SZ TD TG TN TZ UG ZA ZM ZW"},
    {"Oceania", "AS AU CK FJ FM GU KI MH MP NC NF NR NU NZ PF PG PN PW SB TK TO TV UM VU WF WS"},
    {"Antarctica", "AQ BV GS HM TF"},
};

std::string_view RegionOf(std::string_view country) {
    for (const auto& [region, countries] : REGIONS) {
        // Each code takes three places, two letters and a space, so the scan goes 0, 3, 6 and
        // never compares across two codes. In "AR BO BR" the code BO is found at 3. The lists must
        // keep exactly one space between codes, also where a string is continued on the next line.
        for (size_t at = 0; at < countries.size(); at += 3) {
            if (countries.substr(at, 2) == country) return region;
        }
    }
    // Lower-case input ends here too, so callers have to capitalise first.
    return {};
}

}  // namespace gb::server
