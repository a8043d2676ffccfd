#pragma once

#include "engine/scene.h"

namespace game {

/// A field for a phone number, with the button that checks it and the lines that tell the outcome.
class PhoneField : public ui::Group {
public:
    using Group::Group;

    std::function<void()> onWrongNumber;

private:
    void CheckNumber();

    ui::Input phoneNumberInput{*this, "phoneNumberInput"};
    ui::Button checkButton{*this, "checkButton", [this] { CheckNumber(); }};
    ui::Panel phoneNumberError{*this, "phoneNumberError"};
    ui::Panel phoneCorrectPanel{*this, "phoneCorrectPanel"};
    ui::Label phoneNumberCheck{phoneCorrectPanel, "phoneNumberCheck"};
};

/// The same for an e-mail address and a password.
class EmailFields : public ui::Group {
public:
    using Group::Group;

private:
    void LoginUser();

    ui::Input emailInput{*this, "emailInput"};
    ui::Panel emailErrorText{*this, "emailErrorText"};
    ui::Input passwordInput{*this, "passwordInput"};
    ui::Panel passwordErrorText{*this, "passwordErrorText"};
    ui::Button checkButton{*this, "checkButton", [this] { LoginUser(); }};
    ui::Panel emailCorrectPanel{*this, "emailCorrectPanel"};
};

}  // namespace game
