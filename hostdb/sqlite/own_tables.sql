-- Each connection's own tables, in its temporary database: the import's
-- staged lines, their errors and its key list. No other connection sees
-- their rows, and writing them takes no lock on the shared files, so a
-- clerk reviewing an import holds nobody back. They go with the
-- connection. Statements reach them as temp.<name> (the dialect's
-- ownTable); the host's orvex.clausula_in stays in the shared file.

create temp table temp_extrato_bancario (
    banco            integer,
    agencia          text,
    digito_agencia   text,
    conta            text,
    digito_conta     text,
    data_lancamento  text,
    valor            numeric,
    tipo             text,
    historico        text,
    numero_documento text,
    saldo_inicial    numeric,
    total_debito     numeric,
    total_credito    numeric,
    chave            text
);

create temp table temp_erro_extrato_bancario (
    erro             text,
    solucao          text,
    tipo             text,
    historico        text,
    numero_documento text,
    data_movimento   text
);

create temp table clausula_in (
    chave    integer not null,
    numero   numeric,
    data     text,
    caracter text
);
create index temp.ix_clausula_in_chave on clausula_in (chave);

-- As the shared list: dates arrive as dd/mm/yyyy, kept comparable.
create temp trigger tg_clausula_in_data after insert on clausula_in
when new.data like '__/__/____%'
begin
    update clausula_in
       set data = substr(new.data, 7, 4) || '-' || substr(new.data, 4, 2) || '-' ||
                  substr(new.data, 1, 2) ||
                  case when length(new.data) > 10 then ' ' || trim(substr(new.data, 11)) else '' end
     where rowid = new.rowid;
end;
