#pragma once
// An upgrade file opened for the firmware operations: checks the header,
// reads the block table and the release, then reads, CRC-checks and
// descrambles every present block into its flash image before anything is
// sent. Every scan stays inside the header. GUI thread.

#include "firmware_layout.h"
#include "model/image_layout.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <array>
#include <memory>

class upgrade_file
{
public:
    enum Result {
        Ok,
        NotFound, // cannot be opened
        NoMemory, // no working buffer
        ReadError, // header or block data short
        NotUpgradeFile, // wrong magic or a header that breaks the layout
        Empty, // no block present
        AllocationError, // block data not reachable at its offset
        CrcError, // block CRC wrong
    };

    struct Entry
    {
        qint32 offset = -1;
        int length = 0; // stored bytes
        quint16 crc = 0;
        bool present() const { return offset != -1; }
    };

    explicit upgrade_file(const QString& fileName);
    ~upgrade_file();
    upgrade_file(const upgrade_file&) = delete;
    upgrade_file& operator=(const upgrade_file&) = delete;

    // Opens the file and checks its header and block table.
    Result open();
    // Reads every present block: seek, read, CRC, descramble. On failure
    // failedBlock() names the block.
    Result loadBlocks();

    const QString& fileName() const { return name; }
    bool hasRelease() const { return releaseFound; }
    int release() const { return releaseValue; }
    const Entry& entry(int block) const { return table[size_t(block)]; }
    int presentCount() const;
    int lastPresent() const;
    int failedBlock() const { return failed; }
    // The flash image of a loaded block (its flash block's size).
    const QByteArray& image(int block) const { return images[size_t(block)]; }

    // Descrambles `n` stored bytes into a flash image of `size` bytes.
    static QByteArray descramble(const u8* stored, int n, int size);
    // CRC-16 of ISO 3309, as the table stores it.
    static quint16 crc(const u8* data, int n);
    // Parses "%d.%d.%d" at the start of `text`; false when it does not hold
    // three numbers.
    static bool parseRelease(const QByteArray& text, int* release);

private:
    Result readHeader();

    QString name;
    QFile file;
    std::unique_ptr<u8[]> buffer;
    std::array<Entry, fw::blockCount> table;
    std::array<QByteArray, fw::blockCount> images;
    bool releaseFound = false;
    int releaseValue = 0;
    int failed = -1;
};
