// The observation record filled from the saved feed answer, one element lookup at a time.

#include "platform/lcl/file_bytes.hpp"
#include "platform/lcl/locale_text.hpp"
#include "platform/lcl/xml_document.hpp"
#include "weather/skyfeed.hpp"
#include "weather/unit_variable_for_one_call.hpp"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace skyfeed {

namespace {

// Within one fill, every lookup still reads the file, but parses it again only when its bytes
// differ from those parsed last: the same bytes give the same document, so the values and the
// errors are those of a parse at every lookup. Released when the fill ends, also on failure.
// Here, not among the unit's variables (skyfeed_unit.cpp), which are the window's own: nothing
// outside one fill may see it.
struct parsed_file {
    std::string path;
    std::string bytes;
    platform::xml_document document;
};
bool filling = false;
std::optional<parsed_file> parsed_in_this_fill;

class fill_scope {
public:
    fill_scope() { filling = true; }
    ~fill_scope() {
        filling = false;
        parsed_in_this_fill.reset();
    }
    fill_scope(const fill_scope&) = delete;
    fill_scope& operator=(const fill_scope&) = delete;
};

platform::xml_document document_of(const std::string& path) {
    std::string bytes = platform::read_file_bytes(path);
    if (!filling) {
        return platform::xml_document(path, bytes);
    }
    if (parsed_in_this_fill && parsed_in_this_fill->path == path &&
        parsed_in_this_fill->bytes == bytes) {
        return parsed_in_this_fill->document;
    }
    platform::xml_document document(path, bytes);
    parsed_in_this_fill = parsed_file{path, std::move(bytes), document};
    return document;
}

std::string value_at(const std::string& file, std::initializer_list<std::string_view> path) {
    // DOC holds the parsed file while one lookup runs and is empty again when it ends, failed
    // lookups included.
    const unit_variable_for_one_call document(
        DOC, std::make_unique<platform::xml_document>(document_of(file)));
    platform::xml_node node = DOC->root();
    for (const std::string_view name : path) {
        node = node.child_element(name);
    }
    return platform::to_locale_text(node.first_child().text_content());
}

} // namespace

std::string TForm1::GET_GENERIQUE_2(std::string NAM, std::string P1, std::string P2) {
    return value_at(NAM, {P1, P2});
}

std::string TForm1::GET_GENERIQUE_3(std::string NAM, std::string P1, std::string P2,
                                    std::string P3) {
    return value_at(NAM, {P1, P2, P3});
}

// The order of the lookups decides which missing element stops a fill first; each field is
// written as soon as its own lookup succeeds.
void TForm1::ASSIGNE_METEO(std::string NAM) {
    const fill_scope fill;
    TConditionMeteo& meteo = CONDMETEO;
    meteo.RIRARAV_DU_SOLEIL.TEXTE = GET_GENERIQUE_3(NAM, "dayf", "day", "suns");
    meteo.RIRARAV_DU_SOLEIL.LLABEL = "Rirarav Du Soleil ";
    meteo.DATE_MESURE = GET_GENERIQUE_2(NAM, "loc", "tm");
    meteo.ETAT_PRESSION = GET_GENERIQUE_3(NAM, "cc", "bar", "d");
    meteo.HUMIDITE.TEXTE = GET_GENERIQUE_2(NAM, "cc", "hmid");
    meteo.HUMIDITE.LLABEL = "Humidité ";
    meteo.ICON_JOUR = GET_GENERIQUE_2(NAM, "cc", "icon");
    meteo.LEVER_DU_SOLEIL.TEXTE = GET_GENERIQUE_3(NAM, "dayf", "day", "sunr");
    meteo.LEVER_DU_SOLEIL.LLABEL = "Lever du Soleil ";
    meteo.NUAGES = GET_GENERIQUE_2(NAM, "cc", "t");
    meteo.PRESSION.TEXTE = GET_GENERIQUE_3(NAM, "cc", "bar", "r");
    meteo.PRESSION.LLABEL = "Pression ";
    meteo.TEMPERATURE.TEXTE = GET_GENERIQUE_2(NAM, "cc", "tmp");
    meteo.TEMPERATURE.LLABEL = "Température ";
    meteo.TEMPERATURE_HI.TEXTE = GET_GENERIQUE_3(NAM, "dayf", "day", "hi");
    meteo.TEMPERATURE_LOW.TEXTE = GET_GENERIQUE_3(NAM, "dayf", "day", "low");
    meteo.TEMPERATURE_LOW.LLABEL = "Température Prévue (Nuit) ";
    meteo.TEMPERATURE_RESSENTIE.TEXTE = GET_GENERIQUE_2(NAM, "cc", "flik");
    meteo.TEMPERATURE_RESSENTIE.LLABEL = "Température Ressentie ";
    meteo.VISIBILITE = GET_GENERIQUE_2(NAM, "cc", "vis");
    meteo.VILLE_M = GET_GENERIQUE_2(NAM, "loc", "dnam");
    meteo.LATITUDE = GET_GENERIQUE_2(NAM, "loc", "lat");
    meteo.LONGITUDE = GET_GENERIQUE_2(NAM, "loc", "lon");
    const std::string station = GET_GENERIQUE_2(NAM, "cc", "obst");
    meteo.STATION.TEXTE = station + "  " + GET_GENERIQUE_2(NAM, "cc", "lsup");
    meteo.STATION.LLABEL = "Station de ";
    meteo.UNITE_TEMP = GET_GENERIQUE_2(NAM, "head", "ut");
    meteo.UNITE_PRESSION = GET_GENERIQUE_2(NAM, "head", "up");
    meteo.VENT.TEXTE = GET_GENERIQUE_3(NAM, "cc", "wind", "t");
    meteo.VENT.LLABEL = "Vent ";
    meteo.UV.TEXTE = GET_GENERIQUE_3(NAM, "cc", "uv", "i");
    meteo.UV.LLABEL = "Indice UV ";
}

} // namespace skyfeed
