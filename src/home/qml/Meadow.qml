import QtQuick
import Oskelund.Ui

// The ground of the home screen: sky and hills along the top, and grass beneath.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.3; color: "#dfeac6" }
        GradientStop { position: 1; color: "#c6dca8" }
    }

    Image {
        width: parent.width
        height: Math.max(168, width * 168 / 1400)
        fillMode: Image.PreserveAspectCrop
        // Read at the size drawn, which is 1400 x 168 in any window up to 1400 pixels wide (the home screen
        // reads it ahead at that size); the picture is made for wider ones.
        sourceSize.width: Math.max(1400, width) * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        source: Theme.picture("images/home/horizon.png")
    }
}
