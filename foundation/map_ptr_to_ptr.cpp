// ZrMapPtrToPtr: the pointer-to-pointer hash map and its block allocation of entries.
#include "foundation/map_ptr_to_ptr.h"

#include <cstddef>
#include <new>

// One allocation: the link to the previously allocated block, then block-size entries.
struct ZrMapPtrToPtr::Block {
    Block* previous;
    Entry* Entries() { return reinterpret_cast<Entry*>(this + 1); }
};

ZrMapPtrToPtr::ZrMapPtrToPtr(int blockSize) : m_blockSize(blockSize < 1 ? kDefaultBlockSize : blockSize) {}

ZrMapPtrToPtr::~ZrMapPtrToPtr() { RemoveAll(); }

unsigned ZrMapPtrToPtr::HashKey(const void* key)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(key)) >> 4;
}

ZrMapPtrToPtr::Position ZrMapPtrToPtr::BeforeStart()
{
    return reinterpret_cast<Position>(~std::uintptr_t{0});
}

void*& ZrMapPtrToPtr::operator[](void* key)
{
    unsigned bucket = 0;
    unsigned hash = 0;
    if (Entry* entry = GetAssocAt(key, bucket, hash)) return entry->value;
    if (!m_table) m_table = new Entry*[m_tableSize]();
    Entry* entry = NewAssoc();
    entry->key = key;
    entry->next = m_table[bucket];
    m_table[bucket] = entry;
    return entry->value;
}

bool ZrMapPtrToPtr::Lookup(void* key, void*& value) const
{
    unsigned bucket = 0;
    unsigned hash = 0;
    const Entry* entry = GetAssocAt(key, bucket, hash);
    if (!entry) return false;
    value = entry->value;
    return true;
}

void ZrMapPtrToPtr::GetKeys(ZrSArray<void*>& keys) const
{
    keys.SetSize(0);
    void* key = nullptr;
    void* value = nullptr;
    for (Position position = GetStartPosition(); position;) {
        GetNextAssoc(position, key, value);
        keys.Add(key);
    }
}

ZrMapPtrToPtr::Position ZrMapPtrToPtr::GetStartPosition() const { return m_count > 0 ? BeforeStart() : nullptr; }

void ZrMapPtrToPtr::GetNextAssoc(Position& position, void*& key, void*& value) const
{
    const Entry* entry = position == BeforeStart() ? FirstEntryFrom(0) : position;
    if (!entry) {
        position = nullptr;
        return;
    }
    key = entry->key;
    value = entry->value;
    position = entry->next ? entry->next : FirstEntryFrom(BucketOf(entry->key) + 1);
}

void ZrMapPtrToPtr::InitHashTable(unsigned size, bool allocate)
{
    const unsigned newSize = size == 0 ? kDefaultTableSize : size;
    Entry** newTable = allocate || m_count > 0 ? new Entry*[newSize]() : nullptr;
    Entry** oldTable = m_table;
    const unsigned oldSize = m_tableSize;
    m_table = newTable;
    m_tableSize = newSize;
    if (oldTable) {
        for (unsigned b = 0; b < oldSize; ++b) {
            for (Entry* entry = oldTable[b]; entry;) {
                Entry* next = entry->next;
                const unsigned bucket = BucketOf(entry->key);
                entry->next = m_table[bucket];
                m_table[bucket] = entry;
                entry = next;
            }
        }
    }
    delete[] oldTable;
}

void ZrMapPtrToPtr::RemoveAll()
{
    delete[] m_table;
    m_table = nullptr;
    m_count = 0;
    m_freeList = nullptr;
    for (Block* block = m_blocks; block;) {
        Block* previous = block->previous;
        ::operator delete(block);
        block = previous;
    }
    m_blocks = nullptr;
}

ZrMapPtrToPtr::Entry* ZrMapPtrToPtr::GetAssocAt(const void* key, unsigned& bucket, unsigned& hash) const
{
    hash = HashKey(key);
    bucket = hash % m_tableSize;
    if (!m_table) return nullptr;
    for (Entry* entry = m_table[bucket]; entry; entry = entry->next)
        if (entry->key == key) return entry;
    return nullptr;
}

ZrMapPtrToPtr::Entry* ZrMapPtrToPtr::NewAssoc()
{
    static_assert(sizeof(Block) % alignof(Entry) == 0, "entries follow the block link unpadded");
    if (!m_freeList) {
        void* storage = ::operator new(sizeof(Block) + static_cast<std::size_t>(m_blockSize) * sizeof(Entry));
        Block* block = new (storage) Block{m_blocks};
        m_blocks = block;
        // Pushed from the last to the first, so that entries are handed out in block order.
        Entry* entries = block->Entries();
        for (int i = m_blockSize - 1; i >= 0; --i) {
            new (&entries[i]) Entry{m_freeList, nullptr, nullptr};
            m_freeList = &entries[i];
        }
    }
    Entry* entry = m_freeList;
    m_freeList = entry->next;
    ++m_count;
    entry->next = nullptr;
    entry->key = nullptr;
    entry->value = nullptr;
    return entry;
}

ZrMapPtrToPtr::Position ZrMapPtrToPtr::FirstEntryFrom(unsigned bucket) const
{
    if (!m_table) return nullptr;
    for (; bucket < m_tableSize; ++bucket)
        if (m_table[bucket]) return m_table[bucket];
    return nullptr;
}
