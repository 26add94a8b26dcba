import QtQuick
import Oskelund.Parents
import Oskelund.Ui

// The Progress tab: the period and its controls above, five games below as a table or as charts, the
// pages beneath them.
Item {
    id: view

    required property ParentCorner corner
    required property ProgressTab tab

    // Plain, good, fair, poor, absent: traffic lights dark enough to read on a card.
    readonly property var tones: [Theme.ink, "#2f7d32", "#9a5b00", Theme.warning, "#8a8275"]
    // The games' names and aims take a share of a wider window, so that they need not be cut.
    readonly property real titleWidth: Math.max(330, Math.round(0.36 * width))

    Row {
        id: periods
        spacing: 4

        Repeater {
            model: [
                { days: 1, text: qsTr("Day") },
                { days: 7, text: qsTr("Week") },
                { days: 31, text: qsTr("Month") },
                { days: 365, text: qsTr("Year") }
            ]

            Button {
                required property var modelData
                readonly property bool current: view.tab.periodDays === modelData.days

                objectName: "period" + modelData.days
                width: 78
                height: 46
                maximumWidth: 78
                horizontalPadding: 6
                primary: current
                enabled: !current && (view.tab.tableView || modelData.days >= 31)
                opacity: current || enabled ? 1 : 0.3
                font.pixelSize: Theme.smallText
                text: modelData.text
                Accessible.checked: current
                onClicked: view.tab.choosePeriod(modelData.days)
            }
        }
    }

    Row {
        id: moves
        anchors { left: periods.right; leftMargin: 10; verticalCenter: periods.verticalCenter }
        spacing: 4

        IconButton {
            objectName: "earlier"
            size: 46
            glyph: "back"
            text: qsTr("Back")
            onClicked: view.tab.goBack()
        }
        Label {
            objectName: "periodLabel"
            width: 250
            height: 46
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.smallText + 1
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            wrapMode: Text.NoWrap
            text: view.tab.periodLabel
        }
        IconButton {
            objectName: "later"
            size: 46
            glyph: "next"
            text: qsTr("Next")
            onClicked: view.tab.goForward()
        }
        Button {
            objectName: "today"
            height: 46
            maximumWidth: 110
            horizontalPadding: 10
            primary: false
            font.pixelSize: Theme.smallText
            text: qsTr("Today")
            onClicked: view.tab.goToToday()
        }
    }

    Button {
        objectName: "toggleView"
        anchors { right: parent.right; verticalCenter: periods.verticalCenter }
        height: 46
        width: parent.width - moves.x - moves.width - 10
        maximumWidth: width
        horizontalPadding: 10
        glyph: view.tab.tableView ? "chart" : "menu"
        font.pixelSize: Theme.smallText
        text: view.tab.tableView ? qsTr("Switch to Graph View") : qsTr("Switch to Table View")
        onClicked: view.tab.toggleView()
    }

    Item {
        id: strip
        anchors { left: parent.left; right: parent.right; top: periods.bottom; topMargin: 10 }
        height: 58

        ProgressTotals {
            visible: view.tab.tableView
            anchors { left: parent.left; right: exporter.left; rightMargin: 10 }
            height: parent.height
            tab: view.tab
        }
        ChartLegend {
            visible: !view.tab.tableView
            anchors { left: parent.left; right: exporter.left; rightMargin: 10 }
            height: parent.height
        }
        Button {
            id: exporter
            objectName: "export"
            visible: view.tab.canExport
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: visible ? implicitWidth : 0
            height: 46
            maximumWidth: 220
            horizontalPadding: 14
            primary: false
            font.pixelSize: Theme.smallText
            text: qsTr("Export to CSV files")
            onClicked: view.tab.exportProgress()
        }
    }

    // Column headings of the table, on two lines where one is too short; the time axis takes their place
    // under the charts.
    Row {
        id: headings
        visible: view.tab.tableView
        anchors { left: parent.left; right: parent.right; top: strip.bottom; topMargin: 8 }

        Repeater {
            model: [qsTr("Game title & description"), qsTr("Puzzles Solved"), qsTr("Success Rate"),
                    qsTr("Levels Progressed"), qsTr("Max Level Reached")]

            Label {
                required property string modelData
                required property int index
                width: index === 0 ? view.titleWidth + 64 : (headings.width - view.titleWidth - 64) / 4
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignHCenter
                leftPadding: index === 0 ? 12 : 0
                anchors.bottom: parent.bottom
                font.pixelSize: Theme.smallText - 2
                font.bold: true
                color: Theme.softInk
                lineHeight: 0.9
                wrapMode: Text.WordWrap
                text: modelData
            }
        }
    }

    Column {
        id: rows
        anchors { left: parent.left; right: parent.right; top: headings.bottom; topMargin: 4 }
        spacing: 6

        Swipe {
            onSwiped: upwards => view.tab.swipe(upwards, view.Window.height)
        }

        Repeater {
            model: view.tab.rows

            Card {
                id: row

                required property var modelData
                required property int index

                width: rows.width
                height: (axis.y - rows.y - 4 * rows.spacing) / 5

                Image {
                    id: icon
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(48, parent.height - 10)
                    height: width
                    sourceSize.width: 2 * width
                    source: Theme.picture(row.modelData.icon)
                }

                // The game's name opens what it trains.
                MouseArea {
                    objectName: "game" + row.index
                    x: icon.x + icon.width + 8
                    width: view.titleWidth
                    height: parent.height
                    Accessible.role: Accessible.Button
                    Accessible.name: title.text
                    onClicked: view.tab.openGame(row.index)

                    // Two lines of a long name and two of its aim may be more than a short row holds:
                    // then the four shrink together, rather than run over the row's edges.
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        transformOrigin: Item.Left
                        scale: Math.min(1, (parent.height - 8) / height)
                        Label {
                            id: title
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.StyledText
                            font.pixelSize: Theme.smallText
                            font.bold: true
                            color: Theme.accent
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            lineHeight: 0.9
                            text: row.modelData.title
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.StyledText
                            font.pixelSize: Theme.smallText - 3
                            color: Theme.softInk
                            elide: Text.ElideRight
                            maximumLineCount: 2
                            lineHeight: 0.85
                            text: row.modelData.description
                        }
                    }
                }

                Row {
                    visible: view.tab.tableView
                    x: view.titleWidth + 64
                    width: parent.width - x
                    height: parent.height

                    Repeater {
                        model: row.modelData.cells ?? []

                        Label {
                            required property var modelData
                            required property int index
                            objectName: "cell" + row.index + "_" + index
                            width: parent.width / 4
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Theme.bodyText - 2
                            font.bold: modelData.tone !== 0 && modelData.tone !== 4
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            wrapMode: Text.NoWrap
                            color: view.tones[modelData.tone]
                            text: modelData.text
                        }
                    }
                }

                ProgressChartRow {
                    visible: !view.tab.tableView
                    x: view.titleWidth + 64
                    width: parent.width - x - 8
                    height: parent.height
                    chart: view.tab.tableView ? ({}) : row.modelData
                    axis: view.tab.axis
                }
            }
        }
    }

    TimeAxis {
        id: axis
        visible: !view.tab.tableView
        x: view.titleWidth + 64 + 44
        width: parent.width - x - 8 - 8 - 40
        anchors.bottom: pager.top
        anchors.bottomMargin: 4
        height: view.tab.tableView ? 0 : 40
        marks: view.tab.axis
        ends: view.tab.axisEnds
    }

    Pager {
        id: pager
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        page: view.tab.page
        pageCount: view.tab.pageCount
        marked: view.tab.filledPages
        onPicked: number => view.tab.showPage(number)
    }
}
