#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

// Turns a video id into an address that the player can open, by asking an outside program (yt-dlp, or the
// program that the installation names) for the video's streams. The program runs on its own, with a list of
// arguments and no shell; the id comes after "--", so that it is never read as an option.
namespace oskelund {

// The stream to play out of the program's answer: 720 lines with AAC sound, or else the tallest stream below
// that with both picture and sound. Only https addresses, and loopback ones when allowed, are taken. An empty
// address when none fits.
QUrl chooseStream(const QByteArray& answer, bool allowLoopback);

class StreamResolver : public QObject {
public:
    static constexpr int timeoutMs = 30'000;

    explicit StreamResolver(QString program, bool allowLoopback = false, int timeout = timeoutMs);
    ~StreamResolver() override;

    // The arguments for one video.
    static QStringList arguments(const QString& id);

    // Calls back once with the address, or an empty one when the program fails, says nothing usable or takes
    // longer than the time-out. A new call ends the one under way, which then calls back with nothing.
    void resolve(const QString& id, std::function<void(const QUrl&)> done);
    // Ends the request under way, which calls back with nothing.
    void cancel() { finish({}); }

private:
    void finish(const QUrl& address);

    QString m_program;
    bool m_allowLoopback;
    int m_timeout;
    std::unique_ptr<QProcess> m_process;
    QTimer m_timer;
    std::function<void(const QUrl&)> m_done;
};

} // namespace oskelund
