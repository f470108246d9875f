/*
 * Converts between QString and the program's GBK bytes through Qt's GB18030 codec; each call
 * builds a fresh encoder or decoder and throws std::runtime_error when this Qt lacks the codec.
 */
#include "runtime/core/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>

namespace rt {

QByteArray encodeGbk(const QString& text)
{
    QStringEncoder encoder("GB18030");
    if (!encoder.isValid())
        throw std::runtime_error("this Qt has no GB18030 codec");
    return encoder.encode(text);
}

QString decodeGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030");
    if (!decoder.isValid())
        throw std::runtime_error("this Qt has no GB18030 codec");
    return decoder.decode(bytes);
}

}  // namespace rt
