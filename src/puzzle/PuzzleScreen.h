#pragma once

#include "platform/Navigator.h"
#include "puzzle/DeveloperAids.h"
#include "puzzle/Menu.h"
#include "puzzle/Play.h"

namespace oskelund {

// The screen "Puzzles": the play of Services::visit, and the controls around it.
class PuzzleScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(oskelund::Play* play READ play CONSTANT)
    Q_PROPERTY(oskelund::Menu* menu READ menu CONSTANT)
    Q_PROPERTY(bool tour READ tour CONSTANT)
    Q_PROPERTY(QString studentName READ studentName CONSTANT)
    Q_PROPERTY(bool hasSoundButton READ hasSoundButton CONSTANT)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY changed)
    Q_PROPERTY(bool tipsShown READ tipsShown NOTIFY changed)
    Q_PROPERTY(bool capturing READ capturing NOTIFY changed)

public:
    // `statistics` is null while none are collected.
    explicit PuzzleScreen(Services& services, StatisticsSink* statistics = nullptr);

    void start() override;
    void back() override { m_play.leave(); }
    void keyPressed(Qt::Key key) override;
    void focusChanged(bool focused) override;

    Play* play() { return &m_play; }
    Menu* menu() { return &m_menu; }
    bool tour() const { return m_play.visit().isTour(); }
    // The first name above the last.
    QString studentName() const;
    bool hasSoundButton() const;
    bool soundOn() const;
    bool tipsShown() const;
    bool capturing() const { return m_aids.capturing(); }

    // The pointer, in stage pixels. press() says whether it met a piece.
    Q_INVOKABLE bool press(QPointF point);
    Q_INVOKABLE void move(QPointF point) { m_play.move(point); }
    Q_INVOKABLE void release() { m_play.release(); }
    Q_INVOKABLE void cancelDrag() { m_play.cancelDrag(); }

    Q_INVOKABLE void repeatInstruction() { m_play.repeatInstruction(); }
    Q_INVOKABLE void solveForMe();
    Q_INVOKABLE void leave() { m_play.leave(); }
    Q_INVOKABLE void goHome() { m_play.leaveFor(screenName::home); }
    Q_INVOKABLE void toggleSound();
    Q_INVOKABLE void closeTips();

    // For a tablet that reports its sound as muted; a desktop does not.
    void adviseOnMutedSound();

signals:
    void changed();

private:
    Play m_play;
    Menu m_menu;
    DeveloperAids m_aids;
};

} // namespace oskelund
