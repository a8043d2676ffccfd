import QtQuick
import "../kit"

Item {
    Picture {
        width: 540
        height: 960
        name: "slot/backdrop"
    }
    Dim {
    }
    Stack {
        y: 280

        Picture {
            size: 240
            name: "slot/logo"
        }
        Title {
            tag: "quitFarewell"
            size: 36
        }
        Spinner {
        }
    }
}
