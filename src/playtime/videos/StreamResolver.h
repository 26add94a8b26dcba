#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

// Turns a video id into an address that the player can open, by asking an outside program (yt-dlp, or the
// program that the installation names) for the video's streams. The program runs on its own, with a list of
// arguments and no shell; the id comes after "--", so that it is never read as an option. It runs under a
// keeper of its own, to which every process that it leaves behind falls, even one in a session of its own:
// when the answer is in, the request ends or the app ends in any way (even killed), the keeper ends them all,
// so that the program leaves nothing of its own running.
namespace oskelund {

// The stream to play out of the program's answer: 720 lines with AAC sound, or else the tallest stream below
// that with both picture and sound. Only https addresses, and loopback ones when allowed, are taken. An empty
// address when none fits.
QUrl chooseStream(const QByteArray& answer, bool allowLoopback);

class StreamResolver : public QObject {
public:
    static constexpr int timeoutMs = 30'000;
    // A video's answer is a few hundred KB. A program that says far more than that is stopped there.
    static constexpr qsizetype longestAnswer = 8 << 20;

    explicit StreamResolver(QString program, bool allowLoopback = false, int timeout = timeoutMs);
    ~StreamResolver() override;

    // The arguments for one video.
    static QStringList arguments(const QString& id);
    // The program that runs the resolver and ends all it leaves; empty when it is missing.
    static QString keeper();

    // Calls back once with the address, or an empty one when the program fails, says nothing usable, says
    // more than the longest answer or takes longer than the time-out. A new call ends the one under way,
    // which then calls back with nothing.
    void resolve(const QString& id, std::function<void(const QUrl&)> done);
    // Ends the request under way, which calls back with nothing.
    void cancel() { finish({}); }

private:
    void read();
    void finish(const QUrl& address);
    void stopProgram();

    QString m_program;
    bool m_allowLoopback;
    int m_timeout;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_answer;
    QTimer m_timer;
    std::function<void(const QUrl&)> m_done;
};

} // namespace oskelund
