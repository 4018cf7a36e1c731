#include "platform/os/ZeroedBlock.h"

#include <sys/mman.h>

#include <new>

namespace os {

ZeroedBlock::ZeroedBlock(std::size_t bytes) : size_(bytes)
{
    if (bytes == 0)
        return;
    // Anonymous pages read as zero until written; the kernel gives them memory at the first write.
    void *data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    data_ = data;
}

ZeroedBlock::~ZeroedBlock()
{
    if (data_)
        ::munmap(data_, size_);
}

}  // namespace os
