#pragma once

#include "game/slot/manager.h"

namespace game {

/// Lets the player set their date of birth, from the account panel.
class BirthDayManager : public Manager {
public:
    explicit BirthDayManager(slotManager& hub);

    void OnStart() override;

private:
    /// One number of the date, with its two buttons.
    struct Dial : ui::Group {
        /// Stepping up from `top` gives `afterTop`, and stepping down from `bottom` gives `beforeBottom`.
        struct Wrap {
            int top, afterTop, bottom, beforeBottom;
        };

        Dial(ui::Place place, std::string_view name, Wrap wrap, int (*shown)(int) = nullptr)
            : Group(place, name), wrap(wrap), shown(shown) {}
        void Set(int number) { text.Set(std::to_string(shown ? shown(value = number) : (value = number))); }

        const Wrap wrap;
        int (*const shown)(int);
        int value = 0;
        ui::Label text{*this, "text"};
        ui::Button next{*this, "next", [this] { Set(value >= wrap.top ? wrap.afterTop : value + 1); }};
        ui::Button previous{*this, "previous", [this] { Set(value <= wrap.bottom ? wrap.beforeBottom : value - 1); }};
    };

    /// The dial keeps a year of this century as its last two digits, "71", which the player reads as 1371.
    static int ShownYear(int year) { return year >= 0 && year < 100 ? 1300 + year : year; }

    void FirstSetData();
    void SetBirthDate();
    void ShowDate();

    ui::Screen accountRow;
    ui::Label dateText{accountRow, "dateText"};
    ui::Button editButton{accountRow, "editButton", [this] { panel.Show(); }};

    ui::Dialog panel{*this, "panel", "social/profile/BirthDay"};
    Dial day{panel, "day", {31, 1, 1, 31}};
    Dial month{panel, "month", {12, 1, 1, 12}};
    Dial year{panel, "year", {1399, 1330, 20, 99}, ShownYear};
    ui::Button saveButton{panel, "saveButton", [this] { SetBirthDate(); }};
};

}  // namespace game
