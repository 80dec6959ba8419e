// Draws the weather window's pictures at build time: one icon per feed icon number (0 to 47) and
// "na", the window's own icon and the application icon in each size asked for. Every picture is
// drawn here from plain shapes, on a 128 x 128 canvas scaled to the size wanted.
//
// Usage: draw_icons <program folder> <resource folder> <size>...
//   writes <program folder>/icons/*.png, <resource folder>/window_icon.png and
//   main_icon_<size>.png for each size

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// The sun or moon drawn behind the clouds.
enum class light { none, sun, moon };
// How much cloud to draw; none and wisp leave the sun or moon standing on its own in draw_scene.
enum class cover { none, wisp, partial, full, dark };
// What falls below the cloud; each kind that names two things alternates them along the rows in
// draw_fall.
enum class fall {
    none,
    drizzle,
    rain,
    heavy_rain,
    flurries,
    snow,
    heavy_snow,
    rain_snow,
    sleet,
    rain_sleet,
    snow_sleet,
    hail,
    rain_hail,
    freezing
};
// Extra drawings added by draw_detail. No feed scene uses unknown; only the "na" picture in main
// does.
enum class extra { none, storm, fog, haze, wind, tornado, dust, smoke, hot, cold, unknown };

// The recipe for one picture. second_detail is drawn after detail; only scene 1 sets it.
struct scene {
    light body;
    cover clouds;
    fall precipitation;
    extra detail;
    extra second_detail = extra::none;
};

// The feed's icon numbers, in order.
constexpr std::array<scene, 48> scenes = {{
    {light::none, cover::dark, fall::none, extra::tornado},                  // 0 tornado
    {light::none, cover::dark, fall::heavy_rain, extra::wind, extra::storm}, // 1 tropical storm
    {light::none, cover::dark, fall::heavy_rain, extra::wind},               // 2 hurricane
    {light::none, cover::dark, fall::heavy_rain, extra::storm}, // 3 severe thunderstorms
    {light::none, cover::dark, fall::rain, extra::storm},       // 4 thunderstorms
    {light::none, cover::full, fall::rain_snow, extra::none},   // 5 rain and snow
    {light::none, cover::full, fall::rain_sleet, extra::none},  // 6 rain and sleet
    {light::none, cover::full, fall::snow_sleet, extra::none},  // 7 snow and sleet
    {light::none, cover::full, fall::freezing, extra::none},    // 8 freezing drizzle
    {light::none, cover::full, fall::drizzle, extra::none},     // 9 drizzle
    {light::none, cover::full, fall::freezing, extra::cold},    // 10 freezing rain
    {light::none, cover::full, fall::rain, extra::none},        // 11 showers
    {light::none, cover::full, fall::rain, extra::none},        // 12 showers
    {light::none, cover::full, fall::flurries, extra::none},    // 13 snow flurries
    {light::sun, cover::partial, fall::flurries, extra::none},  // 14 light snow showers
    {light::none, cover::full, fall::snow, extra::wind},        // 15 blowing snow
    {light::none, cover::full, fall::snow, extra::none},        // 16 snow
    {light::none, cover::full, fall::hail, extra::none},        // 17 hail
    {light::none, cover::full, fall::sleet, extra::none},       // 18 sleet
    {light::sun, cover::none, fall::none, extra::dust},         // 19 dust
    {light::none, cover::none, fall::none, extra::fog},         // 20 fog
    {light::sun, cover::none, fall::none, extra::haze},         // 21 haze
    {light::none, cover::none, fall::none, extra::smoke},       // 22 smoke
    {light::sun, cover::wisp, fall::none, extra::wind},         // 23 blustery
    {light::none, cover::wisp, fall::none, extra::wind},        // 24 windy
    {light::none, cover::none, fall::none, extra::cold},        // 25 cold
    {light::none, cover::full, fall::none, extra::none},        // 26 cloudy
    {light::moon, cover::full, fall::none, extra::none},        // 27 mostly cloudy, night
    {light::sun, cover::full, fall::none, extra::none},         // 28 mostly cloudy, day
    {light::moon, cover::partial, fall::none, extra::none},     // 29 partly cloudy, night
    {light::sun, cover::partial, fall::none, extra::none},      // 30 partly cloudy, day
    {light::moon, cover::none, fall::none, extra::none},        // 31 clear night
    {light::sun, cover::none, fall::none, extra::none},         // 32 sunny
    {light::moon, cover::wisp, fall::none, extra::none},        // 33 fair night
    {light::sun, cover::wisp, fall::none, extra::none},         // 34 fair day
    {light::none, cover::full, fall::rain_hail, extra::none},   // 35 rain and hail
    {light::sun, cover::none, fall::none, extra::hot},          // 36 hot
    {light::sun, cover::partial, fall::none, extra::storm},     // 37 isolated storms
    {light::sun, cover::full, fall::rain, extra::storm},        // 38 scattered storms
    {light::sun, cover::partial, fall::rain, extra::none},      // 39 scattered showers
    {light::none, cover::dark, fall::heavy_rain, extra::none},  // 40 heavy rain
    {light::sun, cover::partial, fall::snow, extra::none},      // 41 scattered snow
    {light::none, cover::dark, fall::heavy_snow, extra::none},  // 42 heavy snow
    {light::none, cover::dark, fall::heavy_snow, extra::wind},  // 43 blowing heavy snow
    {light::sun, cover::partial, fall::none, extra::none},      // 44 partly cloudy
    {light::moon, cover::partial, fall::rain, extra::none},     // 45 showers, night
    {light::moon, cover::partial, fall::snow, extra::none},     // 46 snow, night
    {light::moon, cover::partial, fall::none, extra::storm},    // 47 storms, night
}};

// Shared by the drops and the pellets in draw_fall.
const QColor rain_blue(40, 110, 220);
const QColor ice_blue(150, 210, 245);

// Twelve rays, one every 30 degrees, run from 1.25 to 1.6 times the radius so they stand clear of
// the disc. The glow's focus is shifted up and to the left by 0.3 of the radius to give a
// highlight. save and restore keep this pen and brush out of later shapes.
void draw_sun(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setPen(QPen(QColor(255, 170, 0), radius * 0.16, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
        const double angle = ray * std::numbers::pi / 6;
        const QPointF direction(std::cos(angle), std::sin(angle));
        p.drawLine(centre + direction * radius * 1.25, centre + direction * radius * 1.6);
    }
    QRadialGradient glow(centre - QPointF(radius, radius) * 0.3, radius * 1.2);
    glow.setColorAt(0, QColor(255, 250, 150));
    glow.setColorAt(1, QColor(255, 190, 0));
    p.setPen(QPen(QColor(230, 140, 0), 2));
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// The crescent is the disc minus a 0.9-radius disc shifted right and up, which leaves a crescent
// on the lower left.
void draw_moon(QPainter& p, QPointF centre, double radius) {
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(radius * 0.55, -radius * 0.35), radius * 0.9, radius * 0.9);
    p.save();
    p.setPen(QPen(QColor(170, 160, 90), 2));
    p.setBrush(QColor(250, 240, 170));
    p.drawPath(disc.subtracted(bite));
    p.restore();
}

// The outline is built from fractions of the box, so the same cloud scales to any box: a rounded
// base over the lower 55% joined with three ellipses for the bumps. The kind changes only the
// colours: dark darkens all three, full darkens only the bottom, and the others keep the light
// default.
void draw_cloud(QPainter& p, QRectF box, cover kind) {
    const double w = box.width();
    const double h = box.height();
    const auto ellipse = [&](double x, double y, double width, double height) {
        QPainterPath part;
        part.addEllipse(QRectF(box.left() + w * x, box.top() + h * y, w * width, h * height));
        return part;
    };
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(box.left(), box.top() + h * 0.45, w, h * 0.55), h * 0.27, h * 0.27);
    cloud = cloud.united(ellipse(0.10, 0.20, 0.38, 0.62))
                .united(ellipse(0.32, 0.00, 0.44, 0.78))
                .united(ellipse(0.58, 0.28, 0.32, 0.55));

    QColor top(250, 252, 255);
    QColor bottom(205, 215, 228);
    QColor edge(130, 140, 160);
    if (kind == cover::dark) {
        top = QColor(150, 155, 168);
        bottom = QColor(85, 90, 105);
        edge = QColor(55, 58, 70);
    } else if (kind == cover::full) {
        bottom = QColor(180, 190, 205);
    }
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.save();
    p.setPen(QPen(edge, 2));
    p.setBrush(shade);
    p.drawPath(cloud);
    p.restore();
}

// The drop slants down and to the left; a length of 11 ends 3.85 px left of and 11 px below its
// top.
void draw_drop(QPainter& p, QPointF top, QColor colour, double length) {
    p.save();
    p.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(top, top + QPointF(-length * 0.35, length));
    p.restore();
}

// Three lines through the centre, at 90, 150 and 210 degrees, make six arms 60 degrees apart.
void draw_flake(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setPen(QPen(QColor(90, 150, 220), 2, Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 3; ++arm) {
        const double angle = arm * std::numbers::pi / 3 + std::numbers::pi / 2;
        const QPointF d(std::cos(angle) * radius, std::sin(angle) * radius);
        p.drawLine(centre - d, centre + d);
    }
    p.restore();
}

void draw_pellet(QPainter& p, QPointF centre, double radius, QColor fill) {
    p.save();
    p.setPen(QPen(QColor(90, 130, 170), 1.5));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Falls in two staggered rows below the cloud; kinds that mix alternate along the rows.
void draw_fall(QPainter& p, fall kind) {
    if (kind == fall::none) {
        return;
    }
    // heavy affects both the number of columns and the drop length and flake size below.
    const bool heavy = kind == fall::heavy_rain || kind == fall::heavy_snow;
    // Five columns for heavy kinds, three for flurries, four for all the others, spread across 80
    // px.
    const int columns = heavy ? 5 : (kind == fall::flurries ? 3 : 4);
    const double spacing = 80.0 / columns;
    int index = 0;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < columns; ++column, ++index) {
            // Rows stand at y 96 and 112, and the second row shifts half a spacing to the right.
            // With four columns, spacing is 20: row 0 stands at x 40, 60, 80 and 100, and row 1 at
            // 50 to 110.
            const QPointF at(30 + spacing * (column + 0.5) + row * spacing * 0.5, 96 + row * 16);
            // The index runs on across both rows. With four columns, row 1 starts at index 4 and
            // repeats row 0's pattern; with five, it starts at 5 and swaps the two kinds.
            const bool first_kind = index % 2 == 0;
            switch (kind) {
            case fall::drizzle:
                draw_drop(p, at, rain_blue, 5);
                break;
            case fall::rain:
            case fall::heavy_rain:
                // Only heavy_rain reaches here with heavy set, giving the longer drops.
                draw_drop(p, at, rain_blue, heavy ? 14 : 11);
                break;
            case fall::freezing:
                draw_drop(p, at, ice_blue.darker(130), 8);
                break;
            case fall::flurries:
            case fall::snow:
            case fall::heavy_snow:
                draw_flake(p, at + QPointF(0, 4), heavy ? 6 : 5);
                break;
            case fall::rain_snow:
                first_kind ? draw_drop(p, at, rain_blue, 11) : draw_flake(p, at + QPointF(0, 4), 5);
                break;
            case fall::sleet:
                draw_pellet(p, at + QPointF(0, 4), 3.5, ice_blue);
                break;
            case fall::rain_sleet:
                first_kind ? draw_drop(p, at, rain_blue, 11)
                           : draw_pellet(p, at + QPointF(0, 4), 3.5, ice_blue);
                break;
            case fall::snow_sleet:
                first_kind ? draw_flake(p, at + QPointF(0, 4), 5)
                           : draw_pellet(p, at + QPointF(0, 4), 3.5, ice_blue);
                break;
            case fall::hail:
                draw_pellet(p, at + QPointF(0, 4), 5, Qt::white);
                break;
            case fall::rain_hail:
                first_kind ? draw_drop(p, at, rain_blue, 11)
                           : draw_pellet(p, at + QPointF(0, 4), 5, Qt::white);
                break;
            case fall::none:
                break;
            }
        }
    }
}

// Seven points form a zigzag bolt that falls from the bottom of the cloud to near the bottom of
// the canvas.
void draw_bolt(QPainter& p) {
    const QPointF bolt[] = {{70, 78}, {56, 102}, {66, 102}, {58, 124},
                            {82, 96}, {71, 96},  {80, 78}};
    p.save();
    p.setPen(QPen(QColor(200, 120, 0), 1.5));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(bolt, 7);
    p.restore();
}

// Bands lie 13 px apart; even bands run from x 18 to 98 and odd ones from 30 to 110, so the bands
// stagger.
void draw_bands(QPainter& p, QColor colour, double first_y, int count) {
    p.save();
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
    for (int band = 0; band < count; ++band) {
        const double y = first_y + band * 13;
        const double indent = band % 2 == 0 ? 0 : 12;
        p.drawLine(QPointF(18 + indent, y), QPointF(110 - (12 - indent), y));
    }
    p.restore();
}

// Three gusts 14 px apart, each ending 14 px further left. Each ends in a 200-degree curl that
// starts at the bottom of an 8 px circle standing on the line's end, so the curl joins the line.
void draw_wind(QPainter& p) {
    p.save();
    p.setPen(QPen(QColor(70, 110, 150), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int gust = 0; gust < 3; ++gust) {
        const double y = 78 + gust * 14;
        const double end = 100 - gust * 14;
        QPainterPath line(QPointF(14, y));
        line.lineTo(end, y);
        line.arcTo(QRectF(end - 8, y - 16, 16, 16), -90, 200);
        p.drawPath(line);
    }
    p.restore();
}

// Six strokes, 10 px apart, narrow by 5.5 px on each side, from a half-width of 34 down to 6.5,
// and drift 2.5 px right per step, giving a leaning funnel.
void draw_tornado(QPainter& p) {
    p.save();
    p.setPen(QPen(QColor(80, 80, 90), 5, Qt::SolidLine, Qt::RoundCap));
    for (int turn = 0; turn < 6; ++turn) {
        const double half = 34 - turn * 5.5;
        const double y = 72 + turn * 10;
        const double shift = turn * 2.5;
        p.drawLine(QPointF(64 - half + shift, y), QPointF(64 + half + shift, y));
    }
    p.restore();
}

// Multiplying by 37 and 23 and taking the result modulo 96 and 50 scatters 24 specks over x 16 to
// 111 and y 70 to 119, at the same places on every run.
void draw_specks(QPainter& p, QColor colour, double radius) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int speck = 0; speck < 24; ++speck) {
        const double x = 16 + (speck * 37) % 96;
        const double y = 70 + (speck * 23) % 50;
        p.drawEllipse(QPointF(x, y), radius, radius);
    }
    p.restore();
}

void draw_thermometer(QPainter& p, QColor mercury) {
    p.save();
    p.setPen(QPen(QColor(90, 90, 100), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(86, 50, 16, 56), 8, 8);
    p.drawEllipse(QPointF(94, 110), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(mercury);
    p.drawEllipse(QPointF(94, 110), 8, 8);
    // Mercury with more red than blue rises to 58 (hot); otherwise it stops at 90 (cold).
    const double top = mercury.red() > mercury.blue() ? 58 : 90;
    p.drawRect(QRectF(90, top, 8, 110 - top));
    p.restore();
}

void draw_unknown(QPainter& p) {
    p.save();
    p.setPen(QPen(QColor(150, 150, 160), 6, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(64, 64), 40, 40);
    p.setPen(QPen(QColor(150, 150, 160), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 92), QPointF(92, 36));
    p.restore();
}

// Haze and smoke use translucent colours, so what lies beneath shows through.
void draw_detail(QPainter& p, extra detail) {
    switch (detail) {
    case extra::storm:
        draw_bolt(p);
        break;
    case extra::fog:
        draw_bands(p, QColor(150, 155, 165), 40, 6);
        break;
    case extra::haze:
        draw_bands(p, QColor(200, 185, 150, 200), 76, 4);
        break;
    case extra::wind:
        draw_wind(p);
        break;
    case extra::tornado:
        draw_tornado(p);
        break;
    case extra::dust:
        draw_specks(p, QColor(170, 125, 70), 3);
        break;
    case extra::smoke:
        draw_bands(p, QColor(110, 100, 95, 210), 30, 7);
        break;
    case extra::hot:
        draw_thermometer(p, QColor(220, 30, 30));
        break;
    case extra::cold:
        draw_thermometer(p, QColor(40, 90, 220));
        break;
    case extra::unknown:
        draw_unknown(p);
        break;
    case extra::none:
        break;
    }
}

// Parts are painted in this order, each over the one before: body, cloud, fall, then both details.
void draw_scene(QPainter& p, const scene& s) {
    // A body alone stands in the middle; with clouds it moves up and to the left behind them.
    const bool alone = s.clouds == cover::none || s.clouds == cover::wisp;
    // These are the things drawn in the lower half, which a lone body must move up to leave room
    // for.
    const bool lower_things = s.precipitation != fall::none || s.detail == extra::hot ||
                              s.detail == extra::cold || s.detail == extra::haze ||
                              s.detail == extra::dust;
    // A lone body with nothing below stands at 64,60 with radius 30. A lone body above lower
    // drawings stands at 52,40 with radius 22. A body behind partial or full cloud stands at 46,38
    // with radius 22.
    const QPointF centre =
        alone ? (lower_things ? QPointF(52, 40) : QPointF(64, 60)) : QPointF(46, 38);
    const double radius = alone && !lower_things ? 30 : 22;
    if (s.body == light::sun) {
        draw_sun(p, centre, radius);
    } else if (s.body == light::moon) {
        draw_moon(p, centre, radius);
    }
    // Wisps sit small at the lower right, partial cloud in the middle, and full or dark cloud
    // across most of the canvas.
    switch (s.clouds) {
    case cover::wisp:
        draw_cloud(p, QRectF(58, 58, 56, 34), s.clouds);
        break;
    case cover::partial:
        draw_cloud(p, QRectF(36, 36, 84, 54), s.clouds);
        break;
    case cover::full:
    case cover::dark:
        draw_cloud(p, QRectF(12, 22, 106, 66), s.clouds);
        break;
    case cover::none:
        break;
    }
    draw_fall(p, s.precipitation);
    draw_detail(p, s.detail);
    draw_detail(p, s.second_detail);
}

QImage picture(const scene& s, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A transparent start leaves everything outside the shapes see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All drawing uses 128-unit coordinates; a size of 120 scales them by 0.9375.
    p.scale(size / 128.0, size / 128.0);
    draw_scene(p, s);
    p.end();
    // Painted in premultiplied ARGB, then converted to plain ARGB32 before being returned.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A failure is reported but does not stop the run; main records it and keeps writing the other
// files.
bool save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG")) {
        return true;
    }
    std::fprintf(stderr, "draw_icons: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> main_icon_sizes;
    // At least one size must follow the two folders, or the usage message is printed.
    bool sizes_read = argc > 3;
    for (int i = 3; i < argc && sizes_read; ++i) {
        // toInt sets sizes_read to false on text that is not a number, which ends the loop at the
        // first bad size.
        main_icon_sizes.push_back(QString::fromLocal8Bit(argv[i]).toInt(&sizes_read));
        // Zero and negative sizes are rejected too: "draw_icons out res 16 0" prints the usage and
        // exits with 2.
        sizes_read = sizes_read && main_icon_sizes.back() > 0;
    }
    if (!sizes_read) {
        std::fprintf(stderr, "usage: draw_icons <program folder> <resource folder> <size>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QDir resources(QString::fromLocal8Bit(argv[2]));
    // The icons subfolder is made under the program folder, and the resource folder itself is made
    // if it does not exist.
    if (!folder.mkpath(QStringLiteral("icons")) || !resources.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_icons: cannot make the output folders\n");
        return 1;
    }
    // &= keeps the loop going after a failed write, so every file is attempted, and the exit code
    // is 1 if any write failed.
    bool written = true;
    // Each file is named by its feed icon number, 0.png to 47.png.
    for (std::size_t number = 0; number < scenes.size(); ++number) {
        written &= save(picture(scenes[number], 128),
                        folder.filePath(QStringLiteral("icons/%1.png").arg(number)));
    }
    const scene not_available{light::none, cover::none, fall::none, extra::unknown};
    written &= save(picture(not_available, 128), folder.filePath(QStringLiteral("icons/na.png")));

    // Scene 30 is used as the emblem for the window icon at 120 px and for every requested
    // application icon size.
    const scene emblem = scenes[30];
    written &= save(picture(emblem, 120), resources.filePath(QStringLiteral("window_icon.png")));
    for (const int size : main_icon_sizes) {
        written &= save(picture(emblem, size),
                        resources.filePath(QStringLiteral("main_icon_%1.png").arg(size)));
    }
    return written ? 0 : 1;
}
