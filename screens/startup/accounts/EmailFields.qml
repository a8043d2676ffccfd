import QtQuick
import Tollbrisk
import "../../kit"

Stack {
    id: root

    Stack {
        Scope.path: root.path

        Input {
            path: ".emailInput"
            tag: "accountEmail"
            maximumLength: 80
        }
        Stack {
            path: ".emailErrorText"

            Mistake {
                tag: "accountEmailWrong"
            }
        }
        Input {
            path: ".passwordInput"
            tag: "accountPassword"
            maximumLength: 80
            echoMode: TextInput.Password
        }
        Stack {
            path: ".passwordErrorText"

            Mistake {
                tag: "accountPasswordShort"
            }
        }
        Stack {
            path: ".emailCorrectPanel"

            Body {
                tag: "accountWayClosed"
            }
        }
        BigButton {
            width: 260
            path: ".checkButton"
            tag: "confirm"
        }
    }
}
