// Provisional stand-ins until the real feed fill and translation land.

#include "platform/file_open_error.hpp"
#include "platform/string_list.hpp"
#include "weather/skyfeed.hpp"

#include <QDomDocument>
#include <QFile>
#include <cerrno>

namespace skyfeed {

namespace {

// Opens and parses the file anew at each call, then takes one first-child element per name. A
// missing element, or one without any child node, throws a runtime_error with the text "Access
// violation".
std::string lookup(const std::string& file, std::initializer_list<const char*> path) {
    QFile input(QString::fromStdString(file));
    if (!input.open(QIODevice::ReadOnly)) {
        // Any failure to open is reported with ENOENT.
        throw platform::file_open_error(file, ENOENT);
    }
    QDomDocument document;
    if (!document.setContent(&input)) {
        throw platform::runtime_error(file + ": not XML");
    }
    QDomElement element = document.documentElement();
    for (const char* name : path) {
        element = element.firstChildElement(QString::fromLatin1(name));
        if (element.isNull()) {
            throw platform::runtime_error("Access violation");
        }
    }
    const QDomNode first = element.firstChild();
    if (first.isNull()) {
        throw platform::runtime_error("Access violation");
    }
    // Text or CDATA is returned as it stands. Otherwise the result is the first child element's
    // text with its descendants' text joined, converted to UTF-8.
    if (first.isCharacterData()) {
        return first.toCharacterData().data().toStdString();
    }
    return first.toElement().text().toStdString();
}

} // namespace

std::string TForm1::GET_GENERIQUE_2(std::string NAM, std::string P1, std::string P2) {
    // The c_str pointers stay valid through the lookup, since P1 and P2 live until this call
    // returns.
    return lookup(NAM, {P1.c_str(), P2.c_str()});
}

std::string TForm1::GET_GENERIQUE_3(std::string NAM, std::string P1, std::string P2,
                                    std::string P3) {
    return lookup(NAM, {P1.c_str(), P2.c_str(), P3.c_str()});
}

void TForm1::ASSIGNE_METEO(std::string NAM) {
    TConditionMeteo& c = CONDMETEO;
    // The value is looked up before with is called, so a failed lookup leaves both that field's
    // text and its prefix untouched, while earlier fields keep what they were given.
    const auto with = [](TTextes& field, std::string value, const char* prefix) {
        field.TEXTE = std::move(value);
        field.LLABEL = prefix;
    };
    with(c.RIRARAV_DU_SOLEIL, GET_GENERIQUE_3(NAM, "dayf", "day", "suns"), "Rirarav Du Soleil ");
    c.DATE_MESURE = GET_GENERIQUE_2(NAM, "loc", "tm");
    c.ETAT_PRESSION = GET_GENERIQUE_3(NAM, "cc", "bar", "d");
    with(c.HUMIDITE, GET_GENERIQUE_2(NAM, "cc", "hmid"), "Humidité ");
    c.ICON_JOUR = GET_GENERIQUE_2(NAM, "cc", "icon");
    with(c.LEVER_DU_SOLEIL, GET_GENERIQUE_3(NAM, "dayf", "day", "sunr"), "Lever du Soleil ");
    c.NUAGES = GET_GENERIQUE_2(NAM, "cc", "t");
    with(c.PRESSION, GET_GENERIQUE_3(NAM, "cc", "bar", "r"), "Pression ");
    with(c.TEMPERATURE, GET_GENERIQUE_2(NAM, "cc", "tmp"), "Température ");
    c.TEMPERATURE_HI.TEXTE = GET_GENERIQUE_3(NAM, "dayf", "day", "hi");
    with(c.TEMPERATURE_LOW, GET_GENERIQUE_3(NAM, "dayf", "day", "low"),
         "Température Prévue (Nuit) ");
    with(c.TEMPERATURE_RESSENTIE, GET_GENERIQUE_2(NAM, "cc", "flik"), "Température Ressentie ");
    c.VISIBILITE = GET_GENERIQUE_2(NAM, "cc", "vis");
    c.VILLE_M = GET_GENERIQUE_2(NAM, "loc", "dnam");
    c.LATITUDE = GET_GENERIQUE_2(NAM, "loc", "lat");
    c.LONGITUDE = GET_GENERIQUE_2(NAM, "loc", "lon");
    // Held in its own variable so that obst is looked up before lsup; the two operands of + would
    // be evaluated in unspecified order.
    const std::string station = GET_GENERIQUE_2(NAM, "cc", "obst");
    with(c.STATION, station + "  " + GET_GENERIQUE_2(NAM, "cc", "lsup"), "Station de ");
    c.UNITE_TEMP = GET_GENERIQUE_2(NAM, "head", "ut");
    c.UNITE_PRESSION = GET_GENERIQUE_2(NAM, "head", "up");
    with(c.VENT, GET_GENERIQUE_3(NAM, "cc", "wind", "t"), "Vent ");
    with(c.UV, GET_GENERIQUE_3(NAM, "cc", "uv", "i"), "Indice UV ");
}

// Whole-text lookup only, then the first letter capitalised.
std::string TForm1::TRADUIRE(std::string PHRASE) {
    // A phrase missing from the list and one listed with an empty translation both fall back to
    // the phrase itself.
    std::string french = TRADUCTIONS->value(PHRASE);
    if (french.empty()) {
        french = PHRASE;
    }
    // Only an ASCII lower-case first byte is raised: "cloudy" becomes "Cloudy", while a text
    // starting with a multi-byte letter stays as it is.
    if (!french.empty() && french[0] >= 'a' && french[0] <= 'z') {
        french[0] = static_cast<char>(french[0] - 'a' + 'A');
    }
    return french;
}

} // namespace skyfeed
