#include "audio/qt/wave_device.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {
// A RIFF WAVE header; anything else would only make Qt complain.
bool looksLikeWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// Qt's PulseAudio back end reports a missing sound server on stderr; for the
// card sound no output only means silence.
bool haveAudioOutput()
{
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool any = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    return any;
}
}  // namespace

WaveDevice::WaveDevice() = default;
WaveDevice::~WaveDevice() = default;

void WaveDevice::open()
{
    close();
    const QString path = QString::fromStdString(file_);
    // A sound effect with no output would print the back end's failures.
    if (!looksLikeWave(path) || !haveAudioOutput())
        return;
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
}

void WaveDevice::play()
{
    if (!effect_)
        return;
    effect_->stop();
    effect_->play();
}

void WaveDevice::close()
{
    if (effect_)
        effect_->stop();
    effect_.reset();
}
