/*
 * Decodes file bytes as UTF-8, or as Latin-1 once the decoder reports invalid input.
 */
#include "platform/text_decoding.h"

#include <QStringDecoder>

namespace platform {

QString fileText(std::string_view bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? latin1(bytes) : text;
}

} // namespace platform
