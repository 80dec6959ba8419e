#pragma once

// The observation record that the feed fills and the display writes, apart from the window so
// that text formatting needs no window.

#include <string>

namespace skyfeed {

// A feed value and the prefix that the window shows before it (ends in one blank).
struct TTextes {
    std::string TEXTE;
    std::string LLABEL;
};

// One observation. Strings are UTF-8 bytes, as read from the saved answer.
struct TConditionMeteo {
    std::string UNITE_PRESSION;
    std::string NUAGES;
    std::string DATE_MESURE;
    std::string UNITE_TEMP;
    std::string ICON_JOUR;
    TTextes HUMIDITE;
    std::string VISIBILITE;
    TTextes TEMPERATURE_RESSENTIE;
    TTextes TEMPERATURE_LOW;
    TTextes TEMPERATURE_HI;
    TTextes RIRARAV_DU_SOLEIL;
    TTextes LEVER_DU_SOLEIL;
    std::string ETAT_PRESSION;
    TTextes PRESSION;
    TTextes TEMPERATURE;
    std::string VILLE_M;
    std::string LATITUDE;
    std::string LONGITUDE;
    TTextes STATION;
    TTextes VENT;
    TTextes UV;
};

} // namespace skyfeed
