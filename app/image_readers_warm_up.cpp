// SPDX-License-Identifier: MIT
#include "image_readers_warm_up.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

void warmUpImageReaders()
{
    QThreadPool::globalInstance()->start([] {
        // Bytes of no format and no name to tell one: Qt asks every plugin whether it reads them.
        QByteArray unknown("\0\0\0\0", 4);
        QBuffer device(&unknown);
        QImageReader(&device).canRead();
    });
}
