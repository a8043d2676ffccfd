/*
 * Checks the phone, e-mail and password inputs when their buttons are pressed, and marks each
 * input and its error line through one shared helper.
 */
#include "game/startup/accounts/login_fields.h"

#include "game/core/texts.h"

namespace game {
namespace {

constexpr int ShortestPhoneNumber = 10;
constexpr int LongestPhoneNumber = 11;
constexpr int ShortestEmail = 14;
constexpr int ShortestPassword = 5;

bool Judge(ui::Input& input, ui::Panel& errorLine, bool fits) {
    input.SetState(fits ? "" : "wrong");
    errorLine.SetShown(!fits);
    return fits;
}

}  // namespace

void PhoneField::CheckNumber() {
    const std::string phoneNumber = Trim(phoneNumberInput.Text());
    const int length = Utf16Length(phoneNumber);
    const bool fits = length >= ShortestPhoneNumber && length <= LongestPhoneNumber;
    phoneCorrectPanel.SetShown(Judge(phoneNumberInput, phoneNumberError, fits));
    phoneNumberCheck.Set(phoneNumber);
    // The callback is optional, and calling an empty std::function would throw.
    if (!fits && onWrongNumber) onWrongNumber();
}

void EmailFields::LoginUser() {
    const std::string email = Trim(emailInput.Text());
    const bool emailFits =
        Judge(emailInput, emailErrorText, Utf16Length(email) >= ShortestEmail && Contains(email, "@"));
    // Judged in a statement of its own: joined to the e-mail check by &&, it would be skipped, and
    // its marks left stale, whenever the e-mail fails.
    const bool passwordFits =
        Judge(passwordInput, passwordErrorText, Utf16Length(Trim(passwordInput.Text())) >= ShortestPassword);
    emailCorrectPanel.SetShown(emailFits && passwordFits);
}

}  // namespace game
