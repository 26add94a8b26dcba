/*
 * Lets tests run the app without sound or a real device, and look afterwards at what it asked of
 * either. The speaker and device fakes note calls in public fields and answer at once with fixed
 * or preset values, so a test sets those before the app asks. The warnings guard replaces Qt's
 * message handler for as long as it lives; its log is static, since a plain function handler can
 * hold no object, and a mutex keeps it whole across threads.
 */
#pragma once

#include "platform/Device.h"
#include "support/Speaker.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace oskelund::test {

// Remembers what it was asked to play, by bare names.
class FakeSpeaker final : public Speaker {
public:
    Duration speak(const QStringList& files) override
    {
        Duration whole{};
        QStringList names;
        for (const QString& file : files) {
            whole += length(file).value_or(Duration());
            names << nameOf(file);
        }
        spoken << names.join(' ');
        return whole;
    }
    void stopSpeech() override { ++speechStops; }
    void playEffect(const QString& file) override { effects << nameOf(file); }
    void playMusic(const QString& file) override { music = nameOf(file); }
    void stopMusic() override { music.clear(); }
    std::optional<Duration> length(const QString& file) override
    {
        // A clip set to nullopt is reported as having no length, and speak() counts it as zero.
        // One that is not listed takes 500 ms, so two unlisted clips make a whole second.
        return lengths.value(nameOf(file), Duration(500));
    }

    QHash<QString, std::optional<Duration>> lengths; // of the clips that do not take half a second
    QStringList spoken;                              // one entry for each instruction or praise
    QStringList effects;
    QString music;
    int speechStops = 0;

private:
    // Drops the folder and only the last suffix: "a/b.c.ogg" becomes "b.c".
    static QString nameOf(const QString& file) { return QFileInfo(file).completeBaseName(); }
};

class FakeDevice final : public Device {
public:
    bool openLink(const QUrl& link) override
    {
        links << link;
        return true;
    }
    void requestReview() override { ++reviewRequests; }
    bool requestPermission(const QString&) override { return grantsPermissions; }
    QString identifier() const override { return "0123456789abcdef"; }
    bool isOnline() const override { return online; }
    void quit() override { hasQuit = true; }
    bool captureScreen(const QString&, int) override { return false; }

    QList<QUrl> links;
    int reviewRequests = 0;
    bool grantsPermissions = true;
    bool online = true;
    bool hasQuit = false;
};

// While one lives, warnings do not fail the test, and are kept for it to read.
class ExpectedWarnings {
public:
    ExpectedWarnings()
        : m_before(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
              const QMutexLocker lock(&mutex());
              seen() << message;
          }))
    {
        const QMutexLocker lock(&mutex());
        seen().clear();
    }
    // Puts back the handler found at construction, so nested guards must end in reverse order.
    // They also share one log, which a new guard empties.
    ~ExpectedWarnings() { qInstallMessageHandler(m_before); }
    Q_DISABLE_COPY_MOVE(ExpectedWarnings)

    QStringList messages() const
    {
        const QMutexLocker lock(&mutex());
        return seen();
    }

private:
    // Warnings may come from any thread.
    static QStringList& seen()
    {
        static QStringList messages;
        return messages;
    }
    static QMutex& mutex()
    {
        static QMutex lock;
        return lock;
    }

    QtMessageHandler m_before;
};

} // namespace oskelund::test
