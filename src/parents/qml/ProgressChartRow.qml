import QtQuick
import Oskelund.Ui

// One game's chart: its levels as a line with a marker for each recorded day, between the lowest and the
// highest level of the period, and its success rates as a dashed line from 0 % to 100 % behind them.
Item {
    id: row

    required property var chart
    required property var axis

    readonly property bool hasData: chart.hasData ?? false

    Label {
        id: top
        width: 40
        y: plot.py(1) + plot.y - height / 2
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.smallText - 3
        color: Theme.softInk
        visible: row.hasData
        text: row.chart.top ?? ""
    }
    Label {
        width: 40
        y: plot.py(0) + plot.y - height / 2
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.smallText - 3
        color: Theme.softInk
        visible: row.hasData
        text: row.chart.bottom ?? ""
    }

    // The success rates' scale, in their colour.
    Repeater {
        model: row.hasData ? ["100%", "0%"] : []

        Label {
            required property string modelData
            required property int index
            x: plot.x + plot.width + 4
            y: plot.y + plot.py(1 - index) - height / 2
            font.pixelSize: Theme.smallText - 4
            color: "#a8741a"
            text: modelData
        }
    }

    Canvas {
        id: plot
        objectName: "chart"
        x: 44
        y: 8
        width: parent.width - x - 40
        height: parent.height - 16
        renderStrategy: Canvas.Immediate

        // Markers at the edges stay whole; the time axis below keeps the same margin.
        readonly property real inset: 6
        function px(x) { return inset + x * (width - 2 * inset) }
        function py(y) { return inset + (1 - y) * (height - 2 * inset) }

        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.lineWidth = 1;
            context.strokeStyle = Theme.line;
            for (const mark of row.axis) {
                context.beginPath();
                context.moveTo(Math.round(px(mark.x)) + 0.5, 0);
                context.lineTo(Math.round(px(mark.x)) + 0.5, height);
                context.stroke();
            }
            context.strokeStyle = "#b9ad98";
            for (const y of [Math.round(py(1)) + 0.5, Math.round(py(0)) + 0.5]) {
                context.beginPath();
                context.moveTo(0, y);
                context.lineTo(width, y);
                context.stroke();
            }
            if (!row.hasData)
                return;
            line(context, row.chart.successRates, Theme.gold, 2, [5, 4]);
            line(context, row.chart.levels, Theme.accent, 3, []);
            // Markers only where they stay apart; a year of daily entries reads as a line.
            const levels = row.chart.levels;
            if (levels.length * 9 < width) {
                context.fillStyle = Theme.accent;
                for (const point of levels) {
                    context.beginPath();
                    context.arc(px(point.x), py(point.y), 4.5, 0, 2 * Math.PI);
                    context.fill();
                }
            }
        }

        function line(context, points, colour, thickness, dashes) {
            if (points.length === 0)
                return;
            context.strokeStyle = colour;
            context.lineWidth = thickness;
            context.lineJoin = "round";
            context.setLineDash(dashes);
            context.beginPath();
            context.moveTo(px(points[0].x), py(points[0].y));
            for (let i = 1; i < points.length; ++i)
                context.lineTo(px(points[i].x), py(points[i].y));
            if (points.length === 1) {
                context.moveTo(px(points[0].x) - 4, py(points[0].y));
                context.lineTo(px(points[0].x) + 4, py(points[0].y));
            }
            context.stroke();
            context.setLineDash([]);
        }

        Connections {
            target: row
            function onChartChanged() { plot.requestPaint() }
            function onAxisChanged() { plot.requestPaint() }
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
    }

    Label {
        objectName: "noData"
        anchors.centerIn: plot
        visible: !row.hasData
        font.pixelSize: Theme.smallText - 1
        font.italic: true
        color: Theme.softInk
        text: qsTr("no data for this time period")
    }
}
