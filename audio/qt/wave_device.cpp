#include "audio/qt/wave_device.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>

#include "audio/wave_file.h"

// One play of the sound: its own sink reading the samples from the start.
// It deletes itself once the sound has ended or been stopped.
class WavePlayback : public QObject {
public:
    WavePlayback(const QByteArray& samples, const QAudioFormat& format, QObject* owner)
        : QObject(owner), samples_(samples), sink_(QMediaDevices::defaultAudioOutput(), format)
    {
        buffer_.setBuffer(&samples_);
        buffer_.open(QIODevice::ReadOnly);
        connect(&sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::IdleState || state == QAudio::StoppedState)
                finish();
        });
        sink_.start(&buffer_);
    }

    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        sink_.stop();  // closes the stream, so a silent device costs nothing
        deleteLater();
    }

private:
    QByteArray samples_;
    QBuffer buffer_;
    QAudioSink sink_;
    bool finished_ = false;
};

namespace {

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

QAudioFormat::SampleFormat sampleFormat(const WaveLayout& w)
{
    if (w.floatSamples)
        return QAudioFormat::Float;
    switch (w.bitsPerSample) {
        case 8:
            return QAudioFormat::UInt8;
        case 16:
            return QAudioFormat::Int16;
        default:
            return QAudioFormat::Int32;
    }
}

}  // namespace

WaveDevice::WaveDevice() = default;

WaveDevice::~WaveDevice()
{
    if (current_)
        current_->finish();
}

bool WaveDevice::sounding() const
{
    return !current_.isNull();
}

void WaveDevice::open()
{
    close();
    QFile file(QString::fromStdString(file_));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    const auto layout = parseWave(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!layout || !haveAudioOutput())
        return;
    format_.setChannelCount(layout->channels);
    format_.setSampleRate(layout->sampleRate);
    format_.setSampleFormat(sampleFormat(*layout));
    samples_ = bytes.mid(qsizetype(layout->dataOffset), qsizetype(layout->dataSize));
}

void WaveDevice::play()
{
    if (samples_.isEmpty())
        return;
    if (current_)
        current_->finish();  // every play starts the sound from its beginning
    current_ = new WavePlayback(samples_, format_, &playbacks_);
}

void WaveDevice::close()
{
    // A sound that is playing is left to finish: the tie's chime, for one,
    // is followed at once by the opening of the card sound.
    current_ = nullptr;
    samples_.clear();
}
