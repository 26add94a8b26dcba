pragma Singleton
import QtQuick

// Sizes are for a 1024x768 window; the frame scales them to any other.
QtObject {
    readonly property color paper: "#faf5ec"
    readonly property color card: "#fffdf9"
    readonly property color line: "#d9cdb9"
    readonly property color ink: "#2e2a25"
    readonly property color softInk: "#5f574c"
    readonly property color accent: "#23685f"
    readonly property color accentPressed: "#184d46"
    readonly property color accentWash: "#e0eeea"
    readonly property color textOnAccent: "#ffffff"
    readonly property color gold: "#eeab2b"
    readonly property color warning: "#a3372a"
    readonly property color veil: "#8c2e2a25"

    readonly property string fontFamily: "Noto Sans"
    readonly property int smallText: 16
    readonly property int bodyText: 21
    readonly property int largeText: 24
    readonly property int headingText: 27
    readonly property int titleText: 36

    readonly property int gap: 16
    readonly property int margin: 32
    readonly property int radius: 18
    readonly property int controlHeight: 60

    readonly property int quick: 150
    readonly property int gentle: 400

    // How much larger than its sizes a page is drawn in a window of this size. A page gets the rest of a
    // wider or taller window.
    function pageScale(windowWidth: real, windowHeight: real): real {
        return Math.max(0.1, Math.min(windowWidth / 1024, windowHeight / 768));
    }

    // The address of a file of the package.
    function picture(file: string): string {
        return file ? "image://package/" + file : "";
    }
}
