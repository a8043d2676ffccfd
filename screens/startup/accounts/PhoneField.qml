import QtQuick
import Tollbrisk
import "../../kit"

Stack {
    id: root

    property string errorTag: "accountPhoneWrong"
    property string goodTag: "accountWayClosed"

    Stack {
        Scope.path: root.path

        Input {
            path: ".phoneNumberInput"
            tag: "loaderPhone"
            maximumLength: 20
        }
        Stack {
            path: ".phoneNumberError"

            Mistake {
                tag: root.errorTag
            }
        }
        Stack {
            path: ".phoneCorrectPanel"

            Figure {
                path: ".phoneNumberCheck"
            }
            Body {
                tag: root.goodTag
            }
        }
        BigButton {
            width: 260
            path: ".checkButton"
            tag: "loaderPhoneCheck"
        }
    }
}
