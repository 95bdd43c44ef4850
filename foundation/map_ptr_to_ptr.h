#pragma once
// A chained hash map from pointer keys to pointer-sized values. Keys are compared by address only
// (null is an ordinary key). A map is filled, queried and emptied as a whole: no single key is ever
// removed. Entries come from blocks of a fixed number of entries, so n entries cost about
// n / block size allocations; the bucket table is allocated at the first insertion.
//
// Bucket of a key: (key >> 4) mod table size, the key taken as an unsigned 32-bit value, so keys
// that differ only in their low four bits share a bucket. Iteration runs bucket by bucket in
// increasing index and, within a bucket, from the newest entry to the oldest.
#include <cstdint>

#include "zrtolm/arrays.h"

class ZrMapPtrToPtr {
    struct Entry;

public:
    // An iteration position: an entry, BeforeStart() or null after the last entry.
    using Position = const Entry*;

    static constexpr unsigned kDefaultTableSize = 4099;
    static constexpr int kDefaultBlockSize = 10;

    // An empty map without table; a block size below 1 stands for kDefaultBlockSize.
    explicit ZrMapPtrToPtr(int blockSize = kDefaultBlockSize);
    virtual ~ZrMapPtrToPtr();
    ZrMapPtrToPtr(const ZrMapPtrToPtr&) = delete;
    ZrMapPtrToPtr& operator=(const ZrMapPtrToPtr&) = delete;

    // The value slot of key, which stays put until RemoveAll; an absent key is inserted with value 0.
    void*& operator[](void* key);
    // True with *value when the key is present; false with value untouched.
    bool Lookup(void* key, void*& value) const;

    // keys := every key, in iteration order (its count is set to 0 first).
    void GetKeys(ZrSArray<void*>& keys) const;
    // BeforeStart() when the map has entries, null when it is empty.
    Position GetStartPosition() const;
    // Reports the key and value of the entry at position (the first entry for BeforeStart()) and
    // moves position to the next entry, or to null after the last. A null position, or
    // BeforeStart() on an empty map, becomes null and reports nothing.
    void GetNextAssoc(Position& position, void*& key, void*& value) const;
    static Position BeforeStart();

    // Replaces the table by one of size buckets (0 stands for kDefaultTableSize), allocated at once
    // only when allocate is set. Entries already present are relinked into the new table (which is
    // then allocated in any case); their order within a bucket is then no longer by age.
    void InitHashTable(unsigned size, bool allocate);
    // Frees the table and every entry block; the table size is kept for the next insertion.
    void RemoveAll();

    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    unsigned GetHashTableSize() const { return m_tableSize; }
    // Whether the bucket table is allocated.
    bool HasHashTable() const { return m_table != nullptr; }

    // The bucket index and hash ((key >> 4) as unsigned 32-bit) of key.
    static unsigned HashKey(const void* key);
    unsigned BucketOf(const void* key) const { return HashKey(key) % m_tableSize; }

private:
    struct Entry {
        Entry* next;  // the next entry of the same bucket, or of the free list
        void* key;
        void* value;
    };
    struct Block;

    // The entry of key or null; reports the key's bucket and hash in any case.
    Entry* GetAssocAt(const void* key, unsigned& bucket, unsigned& hash) const;
    // An entry from the free list (a new block when it is empty), key and value 0; count + 1.
    Entry* NewAssoc();
    // The head of the first non-empty bucket from bucket on, or null.
    Position FirstEntryFrom(unsigned bucket) const;

    Entry** m_table = nullptr;
    unsigned m_tableSize = kDefaultTableSize;
    int m_count = 0;
    Entry* m_freeList = nullptr;
    Block* m_blocks = nullptr;
    int m_blockSize;
};
