#include "library_file.h"

#include <QCoreApplication>

#include <utility>

LibraryFile::Opened LibraryFile::notAnOrdinaryFile()
{
    return {std::nullopt, QCoreApplication::translate("LibraryFile", "it is not an ordinary file")};
}

LibraryFile::LibraryFile(LibraryFile &&other) noexcept
    : m_handle(std::exchange(other.m_handle, kNoHandle))
    , m_size(other.m_size)
    , m_error(std::move(other.m_error))
{
}
