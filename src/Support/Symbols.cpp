#include "Support/Symbols.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <iterator>

#include "Support/QmlSupport.h"

Symbols *Symbols::create(QQmlEngine *, QJSEngine *)
{
    static Symbols instance;
    return qmlSingleton(instance);
}

namespace {

struct Entry
{
    const char *name;
    char32_t codepoint;  // in MaterialIcons-Regular.ttf
};

// One glyph per symbol name; the comment names the icon in the font.
constexpr Entry kTable[] = {
    {"airplayaudio", 0xE055}, // airplay
    {"airplayvideo", 0xE055}, // airplay
    {"airpods", 0xF003}, // earbuds
    {"airpodsmax", 0xE310}, // headset
    {"airpodspro", 0xF01F}, // headphones
    {"antenna.radiowaves.left.and.right.circle.fill", 0xE1E2}, // wifi_tethering
    {"app.badge.fill", 0xE7F7}, // notifications_active
    {"applewatch", 0xE334}, // watch
    {"arrow.clockwise", 0xE5D5}, // refresh
    {"arrow.counterclockwise", 0xE166}, // undo
    {"arrow.down", 0xE5DB}, // arrow_downward
    {"arrow.down.circle", 0xF181}, // arrow_circle_down
    {"arrow.down.circle.fill", 0xF181}, // arrow_circle_down
    {"arrow.down.to.line", 0xF090}, // download
    {"arrow.left.arrow.right", 0xE8D4}, // swap_horiz
    {"arrow.left.arrow.right.circle.fill", 0xE933}, // swap_horizontal_circle
    {"arrow.right.circle.fill", 0xEAAA}, // arrow_circle_right
    {"arrow.triangle.branch", 0xE0B6}, // call_split
    {"arrow.up", 0xE5D8}, // arrow_upward
    {"arrow.up.arrow.down", 0xE8D5}, // swap_vert
    {"arrow.up.circle", 0xF182}, // arrow_circle_up
    {"arrow.up.left.and.arrow.down.right", 0xF1CE}, // open_in_full
    {"asterisk", 0xE1EB}, // emergency
    {"backward.fill", 0xE020}, // fast_rewind
    {"battery.0", 0xEBDC}, // battery_0_bar
    {"battery.0percent", 0xE19C}, // battery_alert
    {"battery.100", 0xE1A4}, // battery_full
    {"battery.100.bolt", 0xE1A3}, // battery_charging_full
    {"battery.100percent", 0xE1A4}, // battery_full
    {"battery.25", 0xEBE0}, // battery_2_bar
    {"battery.25percent", 0xEBE0}, // battery_2_bar
    {"battery.50", 0xEBE2}, // battery_4_bar
    {"battery.50percent", 0xEBE2}, // battery_4_bar
    {"battery.75", 0xEBD2}, // battery_6_bar
    {"battery.75percent", 0xEBD2}, // battery_6_bar
    {"bell", 0xE7F4}, // notifications
    {"bell.badge.fill", 0xE7F7}, // notifications_active
    {"birthday.cake", 0xE7E9}, // cake
    {"bitcoinsign.circle", 0xEBC5}, // currency_bitcoin
    {"bolt.batteryblock.fill", 0xE1A3}, // battery_charging_full
    {"bolt.fill", 0xEA0B}, // bolt
    {"bookmark", 0xE867}, // bookmark_border
    {"bookmark.fill", 0xE866}, // bookmark
    {"building.2.fill", 0xEA40}, // apartment
    {"calendar", 0xE935}, // calendar_today
    {"calendar.badge.clock", 0xE614}, // event_available
    {"calendar.day.timeline.leading", 0xEB85}, // view_timeline
    {"calendar.day.timeline.left", 0xE8E9}, // view_agenda
    {"camera.viewfinder", 0xE3B4}, // center_focus_strong
    {"chart.line.uptrend.xyaxis", 0xE6E1}, // show_chart
    {"chart.xyaxis.line", 0xE922}, // timeline
    {"checklist", 0xE6B1}, // checklist
    {"checkmark", 0xE5CA}, // check
    {"checkmark.circle", 0xE92D}, // check_circle_outline
    {"checkmark.circle.fill", 0xE86C}, // check_circle
    {"checkmark.seal.fill", 0xEF76}, // verified
    {"chevron.down", 0xE5CF}, // expand_more
    {"chevron.left", 0xE5CB}, // chevron_left
    {"chevron.right", 0xE5CC}, // chevron_right
    {"chevron.up", 0xE5CE}, // expand_less
    {"circle", 0xE836}, // radio_button_unchecked
    {"circle.grid.3x3.fill", 0xE5C3}, // apps
    {"circle.hexagongrid.fill", 0xEAA6}, // hive
    {"clock", 0xE8B5}, // schedule
    {"clock.badge", 0xEA5D}, // more_time
    {"clock.circle.fill", 0xE924}, // watch_later
    {"clock.fill", 0xEFD6}, // access_time_filled
    {"cloud.bolt.rain.fill", 0xEBDB}, // thunderstorm
    {"cloud.drizzle.fill", 0xE3EA}, // grain
    {"cloud.fill", 0xE2BD}, // cloud
    {"cloud.fog.fill", 0xE818}, // foggy
    {"cloud.moon.fill", 0xEA46}, // nights_stay
    {"cloud.rain.fill", 0xE3EA}, // grain
    {"cloud.sleet.fill", 0xEB3B}, // ac_unit
    {"cloud.snow.fill", 0xEB3B}, // ac_unit
    {"cloud.sun", 0xE42D}, // wb_cloudy
    {"cloud.sun.fill", 0xE42D}, // wb_cloudy
    {"cpu", 0xE322}, // memory
    {"cup.and.saucer", 0xEFEF}, // coffee
    {"cup.and.saucer.fill", 0xEFEF}, // coffee
    {"display", 0xE30C}, // desktop_windows
    {"doc", 0xE873}, // description
    {"doc.on.clipboard", 0xE14F}, // content_paste
    {"doc.on.doc", 0xE14D}, // content_copy
    {"doc.text.fill", 0xE873}, // description
    {"doc.text.magnifyingglass", 0xE880}, // find_in_page
    {"dock.rectangle", 0xE30E}, // dock
    {"drop", 0xE798}, // water_drop
    {"drop.fill", 0xE798}, // water_drop
    {"ellipsis.circle", 0xE5D3}, // more_horiz
    {"envelope.badge", 0xF18A}, // mark_email_unread
    {"envelope.fill", 0xE0BE}, // email
    {"exclamationmark.circle.fill", 0xE000}, // error
    {"exclamationmark.triangle.fill", 0xE002}, // warning
    {"eye.slash.fill", 0xE8F5}, // visibility_off
    {"eyedropper", 0xE3B8}, // colorize
    {"eyedropper.halffull", 0xE3B8}, // colorize
    {"face.smiling", 0xE813}, // sentiment_satisfied
    {"flag.checkered", 0xF06E}, // sports_score
    {"folder", 0xE2C7}, // folder
    {"forward.fill", 0xE01F}, // fast_forward
    {"gauge.with.dots.needle.50percent", 0xE9E4}, // speed
    {"gear", 0xE8B8}, // settings
    {"gearshape.fill", 0xE8B8}, // settings
    {"globe", 0xE80B}, // public
    {"hand.point.up.left", 0xE913}, // touch_app
    {"headphones", 0xF01F}, // headphones
    {"heart.fill", 0xE87D}, // favorite
    {"hifispeaker", 0xE32D}, // speaker
    {"hourglass", 0xE88B}, // hourglass_empty
    {"house", 0xE88A}, // home
    {"info.circle.fill", 0xE88E}, // info
    {"internaldrive", 0xE1DB}, // storage
    {"ipad", 0xE32F}, // tablet
    {"iphone", 0xE32C}, // smartphone
    {"iphone.gen3", 0xE32C}, // smartphone
    {"keyboard", 0xE312}, // keyboard
    {"laptopcomputer", 0xE31E}, // laptop
    {"largecircle.fill.circle", 0xE837}, // radio_button_checked
    {"line.3.horizontal", 0xE25D}, // drag_handle
    {"link", 0xE157}, // link
    {"list.bullet", 0xE241}, // format_list_bulleted
    {"list.bullet.below.rectangle", 0xE8EF}, // view_list
    {"list.bullet.circle", 0xE896}, // list
    {"list.bullet.circle.fill", 0xE896}, // list
    {"list.bullet.rectangle", 0xE0EE}, // list_alt
    {"list.number", 0xE242}, // format_list_numbered
    {"location.fill", 0xE569}, // near_me
    {"location.north.fill", 0xE55D}, // navigation
    {"lock", 0xE897}, // lock
    {"lock.open", 0xE898}, // lock_open
    {"lock.shield", 0xF013}, // gpp_good
    {"lock.shield.fill", 0xF013}, // gpp_good
    {"macwindow", 0xE069}, // web_asset
    {"macwindow.on.rectangle", 0xE069}, // web_asset
    {"magicmouse", 0xE323}, // mouse
    {"magnifyingglass", 0xE8B6}, // search
    {"mappin.circle.fill", 0xE55F}, // place
    {"memorychip", 0xE623}, // sd_card
    {"message.fill", 0xE0C9}, // message
    {"mic.fill", 0xE029}, // mic
    {"mic.slash", 0xE02B}, // mic_off
    {"mic.slash.fill", 0xE02B}, // mic_off
    {"minus", 0xE15B}, // remove
    {"minus.circle", 0xE15D}, // remove_circle_outline
    {"minus.circle.fill", 0xE15C}, // remove_circle
    {"moon.fill", 0xE51C}, // dark_mode
    {"moon.stars", 0xEF44}, // bedtime
    {"moon.stars.fill", 0xEF44}, // bedtime
    {"moonphase.first.quarter", 0xE3A8}, // brightness_3
    {"moonphase.full.moon", 0xE836}, // radio_button_unchecked
    {"moonphase.last.quarter", 0xE3AB}, // brightness_6
    {"moonphase.new.moon", 0xE3A6}, // brightness_1
    {"moonphase.waning.crescent", 0xE3AC}, // brightness_7
    {"moonphase.waning.gibbous", 0xE3AA}, // brightness_5
    {"moonphase.waxing.crescent", 0xE3A7}, // brightness_2
    {"moonphase.waxing.gibbous", 0xE3A9}, // brightness_4
    {"mug.fill", 0xE541}, // local_cafe
    {"music.note", 0xE405}, // music_note
    {"music.note.list", 0xE03D}, // queue_music
    {"network", 0xEB2F}, // lan
    {"note.text", 0xF1FC}, // sticky_note_2
    {"paintbrush.fill", 0xE3AE}, // brush
    {"paperplane", 0xE163}, // send
    {"paperplane.fill", 0xE163}, // send
    {"party.popper", 0xEA65}, // celebration
    {"pause.circle.fill", 0xE1A2}, // pause_circle
    {"pause.fill", 0xE034}, // pause
    {"pencil", 0xE3C9}, // edit
    {"person", 0xE7FD}, // person
    {"person.crop.circle", 0xE853}, // account_circle
    {"person.crop.circle.badge.plus", 0xE7FE}, // person_add
    {"person.crop.rectangle.stack", 0xE0BA}, // contacts
    {"phone.fill", 0xE0CD}, // phone
    {"photo", 0xE410}, // photo
    {"photo.on.rectangle", 0xE413}, // photo_library
    {"play.fill", 0xE037}, // play_arrow
    {"plus", 0xE145}, // add
    {"plus.app", 0xE146}, // add_box
    {"plus.circle", 0xE148}, // add_circle_outline
    {"plus.circle.fill", 0xE147}, // add_circle
    {"power", 0xE8AC}, // power_settings_new
    {"qrcode", 0xEF6B}, // qr_code
    {"questionmark.circle.fill", 0xE887}, // help
    {"rectangle.bottomthird.inset.filled", 0xE258}, // vertical_align_bottom
    {"rectangle.dashed", 0xE3C2}, // crop_free
    {"rectangle.lefthalf.inset.filled", 0xE00D}, // align_horizontal_left
    {"rectangle.on.rectangle", 0xE3E0}, // filter_none
    {"rectangle.on.rectangle.fill", 0xE02E}, // library_add
    {"rectangle.righthalf.inset.filled", 0xE010}, // align_horizontal_right
    {"rectangle.split.2x1", 0xE949}, // vertical_split
    {"rectangle.stack.fill", 0xE53B}, // layers
    {"rectangle.topthird.inset.filled", 0xE25A}, // vertical_align_top
    {"server.rack", 0xE875}, // dns
    {"shippingbox", 0xE1A1}, // inventory_2
    {"shippingbox.circle.fill", 0xE1A1}, // inventory_2
    {"shippingbox.fill", 0xE1A1}, // inventory_2
    {"slider.horizontal.3", 0xE429}, // tune
    {"slider.vertical.3", 0xE01D}, // equalizer
    {"sparkles", 0xE65F}, // auto_awesome
    {"speaker.fill", 0xE04E}, // volume_mute
    {"speaker.slash.fill", 0xE04F}, // volume_off
    {"speaker.wave.2.fill", 0xE050}, // volume_up
    {"square.and.arrow.down", 0xF090}, // download
    {"square.and.arrow.up", 0xE6B8}, // ios_share
    {"square.grid.2x2", 0xE9B0}, // grid_view
    {"square.grid.2x2.fill", 0xE9B0}, // grid_view
    {"square.on.square", 0xE14D}, // content_copy
    {"star", 0xE83A}, // star_border
    {"star.fill", 0xE838}, // star
    {"stop.fill", 0xE047}, // stop
    {"stopwatch", 0xE425}, // timer
    {"sun.horizon", 0xE1C6}, // wb_twilight
    {"sun.max", 0xE430}, // wb_sunny
    {"sun.max.fill", 0xE430}, // wb_sunny
    {"sun.max.trianglebadge.exclamationmark", 0xF083}, // warning_amber
    {"sunrise", 0xE1C6}, // wb_twilight
    {"sunrise.fill", 0xE1C6}, // wb_twilight
    {"sunset.fill", 0xE1C6}, // wb_twilight
    {"switch.2", 0xE9F6}, // toggle_on
    {"textformat.abc", 0xE262}, // text_fields
    {"timer", 0xE425}, // timer
    {"translate", 0xE8E2}, // translate
    {"trash", 0xE92E}, // delete_outline
    {"trash.circle.fill", 0xE872}, // delete
    {"tray", 0xE156}, // inbox
    {"tray.full.fill", 0xE168}, // move_to_inbox
    {"truck.box.fill", 0xE558}, // local_shipping
    {"video", 0xE04B}, // videocam
    {"video.fill", 0xE04B}, // videocam
    {"water.waves", 0xE176}, // waves
    {"waveform", 0xE1B8}, // graphic_eq
    {"wifi", 0xE63E}, // wifi
    {"wind", 0xEFD8}, // air
    {"wineglass", 0xF1E8}, // wine_bar
    {"wineglass.fill", 0xF1E8}, // wine_bar
    {"wrench.and.screwdriver", 0xE869}, // build
    {"xmark", 0xE5CD}, // close
    {"xmark.circle.fill", 0xE5C9}, // cancel
};

const QHash<QString, char32_t> &table()
{
    static const QHash<QString, char32_t> map = [] {
        QHash<QString, char32_t> m;
        m.reserve(int(std::size(kTable)));
        for (const Entry &e : kTable)
            m.insert(QString::fromLatin1(e.name), e.codepoint);
        return m;
    }();
    return map;
}

} // namespace

QString Symbols::fontPath()
{
    return QStringLiteral(
        "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
}

QString Symbols::fontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(fontPath());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

std::optional<char32_t> Symbols::codepoint(const QString &name)
{
    const auto it = table().constFind(name);
    if (it == table().constEnd())
        return std::nullopt;
    return *it;
}

char32_t Symbols::resolve(const QString &name)
{
    QString key = name;
    for (;;) {
        if (const auto cp = codepoint(key))
            return *cp;
        const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0)
            return fallbackCodepoint;
        key.truncate(dot);
    }
}

QList<QString> Symbols::names()
{
    return table().keys();
}

QString Symbols::glyph(const QString &name)
{
    const char32_t cp = resolve(name);
    return QString::fromUcs4(&cp, 1);
}
