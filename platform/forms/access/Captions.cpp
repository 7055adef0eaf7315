/*
 * Both scans take "&" with the character after it, so a pair counts once.
 */
#include "forms/access/Captions.h"

QChar AcceleratorOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption[i + 1].toUpper();
        // Without this skip "&&B" would give B.
        ++i;
    }
    return {};
}

QString WithoutAccelerator(const QString& caption) {
    QString read;
    read.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A final lone "&" is dropped.
        if (caption[i] == '&' && ++i == caption.size()) break;
        read += caption[i];
    }
    return read.trimmed();
}
