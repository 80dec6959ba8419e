#include "suntime/UHeureSoleil.hpp"

#include "platform/core/runtime_errors.hpp"
#include "suntime/UHeureSoleil_internal.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace UHeureSoleil {

THSunRecord HSUN{};

namespace {

constexpr double PI = std::numbers::pi;

double frac(double x) { return x - std::trunc(x); }

} // namespace

namespace detail {

double SEXTODEC(double X) {
    if (!std::isfinite(X)) {
        throw platform::invalid_operation_error("Invalid floating point operation");
    }
    const std::int8_t SIGN = X >= 0 ? 1 : -1;
    X = std::fabs(X) + 0.00005;
    if (X >= 2147483648.0) {
        throw platform::range_error("Range check error");
    }
    const auto H = static_cast<std::int32_t>(std::trunc(X));
    const double Z = frac(X) * 100;
    const auto M = static_cast<std::int32_t>(std::trunc(Z));
    const auto S = static_cast<std::int32_t>(std::trunc(frac(Z) * 100));
    return (M / 60.0 + H + S / 3600.0) * SIGN;
}

double HRDCTOHRMN(double X) {
    const auto H = static_cast<std::uint8_t>(std::trunc(X));
    const auto M = static_cast<std::uint8_t>(std::trunc(frac(X) * 60));
    return M / 100.0 + H;
}

// At |X| = 1 the division gives an infinity, whose arctangent is exactly -pi/2 or pi/2.
double ARCCOS(double X) { return std::atan(-X / std::sqrt(1 - X * X)) + PI / 2; }

double ARCSIN(double X) { return std::atan(X / std::sqrt(1 - X * X)); }

double INTERVAL2PIRD(double X) {
    for (;;) {
        if (X < 0) {
            X = 2 * PI + X;
        } else if (X >= 2 * PI) {
            X = X - 2 * PI;
        } else {
            return X;
        }
    }
}

double NUMJR(platform::TDateTime GDATE) {
    if (!std::isfinite(GDATE)) {
        throw platform::invalid_operation_error("Invalid floating point operation");
    }
    const int AANNEE = platform::year_of(GDATE);
    const platform::TDateTime PJAN = platform::encode_date(AANNEE, 1, 1);
    return GDATE - PJAN + 1;
}

} // namespace detail

namespace {

using namespace detail;

// Sines of the four sun altitudes, dimensionless: -0°50' (refraction and the sun's radius),
// -6° (civil), -12° (nautical), -18° (astronomical).
constexpr std::array<double, 4> SINUS_HAUTEUR{-0.014543897651582, -0.104528463267653,
                                              -0.207911690817759, -0.309016994374947};

constexpr std::array<TDateTime THSunRecord::*, 4> CHAMPS_AUBE{
    &THSunRecord::SAUBEREEL, &THSunRecord::SAUBECIVI, &THSunRecord::SAUBENAUT,
    &THSunRecord::SAUBEASTR};
constexpr std::array<TDateTime THSunRecord::*, 4> CHAMPS_CREPUSCULE{
    &THSunRecord::SCREPREEL, &THSunRecord::SCREPCIVI, &THSunRecord::SCREPNAUT,
    &THSunRecord::SCREPASTR};

// One pass, rise or set, over the four altitudes; writes its four fields of HSUN.
// Angles are in radians; a time of day as an angle turns 2pi in 24 h (pi/12 per hour).
// GLONLIEURD: longitude, west positive. GLATLIEURD: latitude, north positive.
// AHMLIRD: minus the offset of local time, as an angle. NUMJR: day of the year from 1.
void PASSE(bool LEVER, double GLONLIEURD, double GLATLIEURD, double AHMLIRD, double NUMJR) {
    // First guess of the event's local time: 06:00 for the rise, 18:00 for the set.
    const double PTM = LEVER ? PI / 2 : 3 * PI / 2;
    // That moment in days since the year began, at Greenwich.
    const double AHVGRD = (GLONLIEURD + PTM) / (2 * PI) + NUMJR;
    // Sun's mean anomaly: 360°/365.25 per day, less 3.289° (0.0574039).
    const double AMSO = 2.0 * AHVGRD * PI / 365.25 - 0.0574039;
    // Sun's true longitude: equation of centre 1.916° (0.0334405) and 0.020° (0.000349066),
    // plus the longitude of perihelion 282.634° (4.93289).
    double LVSORD =
        AMSO + std::sin(AMSO) * 0.0334405 + std::sin(2.0 * AMSO) * 0.000349066 + 4.93289;
    LVSORD = INTERVAL2PIRD(LVSORD);
    double Z = frac(LVSORD / (PI / 2));
    // On a quarter turn the tangent below has no value: move off by one arc second.
    if (Z == 0) {
        LVSORD = LVSORD + 0.00000484814;
    }
    // Quadrant of the true longitude, so that the right ascension lands in the same one.
    std::uint8_t N = 0;
    if (LVSORD > PI / 2) {
        N = 1;
    }
    if (LVSORD > 3 * PI / 2) {
        N = 2;
    }
    // Sun's right ascension: 0.91746 is the cosine of the obliquity of the ecliptic.
    double ASDSORD = std::sin(LVSORD) / std::cos(LVSORD);
    ASDSORD = std::atan(0.91746 * ASDSORD);
    if (N == 1) {
        ASDSORD = ASDSORD + PI;
    } else if (N == 2) {
        ASDSORD = ASDSORD + 2 * PI;
    }
    // Sun's declination: 0.39782 is the sine of the obliquity.
    const double SINX = std::sin(LVSORD) * 0.39782;
    const double DCLSORD = ARCSIN(SINX);

    const auto& CHAMPS = LEVER ? CHAMPS_AUBE : CHAMPS_CREPUSCULE;
    for (std::uint8_t CREPUSCULE = 1; CREPUSCULE <= 4; ++CREPUSCULE) {
        TDateTime& CHAMP = HSUN.*CHAMPS[CREPUSCULE - 1];
        const double SINHSORD = SINUS_HAUTEUR[CREPUSCULE - 1];
        // Cosine of the sun's local hour angle at that altitude; beyond ±1 the sun never
        // reaches it that day.
        double COSAZ = SINHSORD - std::sin(DCLSORD) * std::sin(GLATLIEURD);
        COSAZ = COSAZ / (std::cos(DCLSORD) * std::cos(GLATLIEURD));
        Z = std::fabs(COSAZ);
        if (Z > 1) {
            CHAMP = 0;
            continue;
        }
        // Local hour angle; before noon it is counted back from a whole turn.
        double AZISORD = ARCCOS(COSAZ);
        if (LEVER) {
            AZISORD = 2 * PI - AZISORD;
        }
        // Sidereal drift since the year began: 0.06571 h a day, one turn a tropical year.
        Z = 2.0 * AHVGRD * PI / 365.24219878473;
        // Local mean time of the event; 1.73364 is 6.622 h.
        const double TPSLRD = ASDSORD + AZISORD - Z - 1.73364;
        // Universal time of the event.
        const double TPSTURD = GLONLIEURD + TPSLRD;
        // Clock time at the place's offset, then in decimal hours from 0 to 24.
        const double TPSHRD = TPSTURD - AHMLIRD;
        Z = INTERVAL2PIRD(TPSHRD) * 12.0 / PI;
        // Packed hours (H.MM), then whole hours and minutes.
        const double TPSHORLOG = HRDCTOHRMN(Z);
        const auto HRSOL = static_cast<std::uint16_t>(std::trunc(TPSHORLOG));
        // nearbyint rounds ties to even in the default rounding mode.
        const auto MNSOL = static_cast<std::uint16_t>(std::nearbyint(frac(TPSHORLOG) * 100));
        const TDateTime HORSOL = platform::encode_time(HRSOL, MNSOL, 0, 0);
        CHAMP = HORSOL;
    }
}

} // namespace

THSunRecord GET_SUNTIME(TDateTime GDATE, double GLATLIEUDC, double GLONLIEUDC, double GGMTLIEU) {
    const double GLONLIEURD = SEXTODEC(GLONLIEUDC) * PI / 180; // longitude, radians, west +
    const double GLATLIEURD = SEXTODEC(GLATLIEUDC) * PI / 180; // latitude, radians, north +
    const double GGMTLIEUHD = SEXTODEC(GGMTLIEU);              // offset, decimal hours east +
    const double NUMJR = detail::NUMJR(GDATE);                 // day of the year from 1, days
    const double AHMLIRD = -GGMTLIEUHD * PI / 12;              // minus the offset, radians
    PASSE(true, GLONLIEURD, GLATLIEURD, AHMLIRD, NUMJR);
    PASSE(false, GLONLIEURD, GLATLIEURD, AHMLIRD, NUMJR);
    return HSUN;
}

} // namespace UHeureSoleil
