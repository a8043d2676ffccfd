import QtQuick
import "../../kit"

Dialog {
    titleTag: "accountOtherWays"
    tint: "teal"

    Line {
        Tab {
            width: 200
            path: ".loginTab"
            tag: "accountLogin"
        }
        Tab {
            width: 200
            path: ".registerTab"
            tag: "accountRegister"
        }
    }
    Picture {
        size: 110
        name: "account/cloud"
    }
    Stack {
        path: ".loginSide"

        Line {
            spacing: 6

            Way {
                path: ".phoneTab"
                tag: "accountPhone"
            }
            Way {
                path: ".emailTab"
                tag: "accountEmail"
            }
        }
        PhoneField {
            path: ".phonePanel"
        }
        EmailFields {
            path: ".emailPanel"
        }
    }
    Stack {
        path: ".registerSide"

        Line {
            spacing: 6

            Way {
                path: ".phoneTabR"
                tag: "accountPhone"
            }
            Way {
                path: ".mailTabR"
                tag: "accountEmail"
            }
            Way {
                path: ".noDataTab"
                tag: "accountGuest"
            }
        }
        PhoneField {
            path: ".phonePanelR"
        }
        EmailFields {
            path: ".mailPanelR"
        }
        Stack {
            path: ".noDataPanel"

            Body {
                tag: "accountGuestText"
            }
        }
    }

    component Way: Tab {
        width: 134
        height: 46
        tint: selected ? "green" : "grey"
    }
}
