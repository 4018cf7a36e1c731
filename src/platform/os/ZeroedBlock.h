#pragma once
// ZeroedBlock: memory the system hands out zero, in whole pages. A page takes real memory only
// when it is first written, so a large table that mostly stays zero costs neither the time to
// clear it nor the memory. The block is freed with its owner; it cannot be copied or moved.

#include <cstddef>

namespace os {

class ZeroedBlock {
public:
    // Throws std::bad_alloc when the system gives no memory.
    explicit ZeroedBlock(std::size_t bytes);
    ~ZeroedBlock();
    ZeroedBlock(const ZeroedBlock &) = delete;
    ZeroedBlock &operator=(const ZeroedBlock &) = delete;

    void *Data() const { return data_; }

private:
    void *data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace os
