/*
 * Holds the state behind a QML form, in which the properties read members and changed() announces
 * them all at once. QML writes the two text fields, and the invokable methods judge them through
 * checkFields(), which sets the marks and legends. A restore runs from restoreData() to the
 * backups, then through m_watch back into report(), whose finished outcome leads after two seconds
 * to closeAndGoToNextScene(). next() reaches that same exit without a restore.
 */
#pragma once

#include "platform/Screen.h"
#include "progress/RestoreWatch.h"

namespace oskelund {

class Backups;

// Brings a backup back from the cloud by the e-mail that the user types, or lets them go on without one.
class RestoreDataFromEmail : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are opened by name")
    Q_PROPERTY(QString email MEMBER email NOTIFY changed)
    Q_PROPERTY(QString confirmation MEMBER confirmation NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString secondSubtitle READ secondSubtitle NOTIFY changed)
    Q_PROPERTY(bool warning READ warning NOTIFY changed)
    Q_PROPERTY(bool subtitleWarning READ subtitleWarning NOTIFY changed)
    Q_PROPERTY(int emailMark READ emailMark NOTIFY changed)
    Q_PROPERTY(int confirmationMark READ confirmationMark NOTIFY changed)
    Q_PROPERTY(int emailLegend READ emailLegend NOTIFY changed)
    Q_PROPERTY(int confirmationLegend READ confirmationLegend NOTIFY changed)
    Q_PROPERTY(bool helpShown READ helpShown NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(bool restored READ restored NOTIFY changed)

public:
    // Of a mark beside a field, and of the colour of its legend.
    enum Verdict { Unmarked, Correct, Incorrect };
    Q_ENUM(Verdict)

    RestoreDataFromEmail(Services& services, Backups& backups);

    void start() override;

    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QString secondSubtitle() const { return m_secondSubtitle; }
    bool warning() const { return m_warning; }
    bool subtitleWarning() const { return m_subtitleWarning; }
    int emailMark() const { return m_emailMark; }
    int confirmationMark() const { return m_confirmationMark; }
    int emailLegend() const { return m_emailLegend; }
    int confirmationLegend() const { return m_confirmationLegend; }
    bool helpShown() const { return m_helpShown; }
    // Asked of the watch and not kept here, so changed() has to be emitted after m_watch.start()
    // for QML to see it turn true.
    bool waiting() const { return m_watch.watching(); }
    bool restored() const { return m_restored; }

    Q_INVOKABLE void emailFinished();
    Q_INVOKABLE void confirmationFinished();
    Q_INVOKABLE void restoreData();
    Q_INVOKABLE void next();
    Q_INVOKABLE void changeLanguage();
    Q_INVOKABLE void showHelp(bool shown);

    // A write from QML through the property emits changed() by itself; an assignment in C++ does
    // not.
    QString email;
    QString confirmation;

signals:
    void changed();

private:
    bool emailPasses() const;
    bool confirmationPasses() const { return email.toLower() == confirmation.toLower(); }
    void checkFields();
    // A tap on a button ends the typing: the fields count as left, as they stand.
    void takeFields(bool confirmationToo);
    void setHeading(const QString& title, const QString& subtitle, const QString& second, bool warning);
    void report(const RestoreOutcome& outcome);
    void closeAndGoToNextScene();

    Backups& m_backups;
    QString m_title;
    QString m_subtitle;
    QString m_secondSubtitle;
    bool m_warning = false; // the title's colour
    // setHeading() sets this together with m_warning, whereas checkFields() and next() leave the
    // subtitle's colour as it was.
    bool m_subtitleWarning = false;
    // Never goes back to false. Until it is true checkFields() does nothing, so a confirmation
    // left first gets no mark yet.
    bool m_emailFinished = false;
    bool m_confirmationFinished = false;
    Verdict m_emailMark = Unmarked;
    Verdict m_confirmationMark = Unmarked;
    // Apart from the mark, because next() flips the legend at each tap that finds the address
    // wanting: Unmarked, Incorrect, Correct, Incorrect.
    Verdict m_emailLegend = Unmarked;
    Verdict m_confirmationLegend = Unmarked;
    bool m_helpShown = false;
    bool m_restored = false;
    // Last, so that it is destroyed first, while the members that its callback writes through
    // report() still exist.
    RestoreWatch m_watch;
};

} // namespace oskelund
