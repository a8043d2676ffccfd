import QtQuick
import Tollbrisk
import "../kit"

Dialog {
    titleTag: "testStoreTitle"
    tint: "night"

    Amount {
        icon: "shop"
        path: ".channelText"
        text: channel.value > 0 ? App.text("testStoreChannel" + channel.value) : ""
    }
    Link {
        id: channel
        path: ".channelText"
    }
    Body {
        path: ".productText"
    }
    Figure {
        visible: text !== ""
        size: 34
        path: ".priceText"
    }
    Body {
        tag: "testStoreText"
    }
    BigButton {
        width: 300
        tag: "testStorePay"
        path: ".payButton"
    }
    Line {
        spacing: 8

        BigButton {
            width: 134
            height: 54
            tint: "orange"
            tag: "testStoreDelay"
            path: ".delayButton"
        }
        BigButton {
            width: 134
            height: 54
            tint: "red"
            tag: "testStoreFail"
            path: ".failButton"
        }
        BigButton {
            width: 134
            height: 54
            tint: "blue"
            tag: "cancel"
            path: ".cancelButton"
        }
    }
}
