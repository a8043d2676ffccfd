import QtQuick
import "../kit"

LoadingCover {
}
